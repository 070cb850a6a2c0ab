/*
 * Checks the manager that routes a scene id to its provider, first with the default providers and
 * then with scripted ones made by an installed factory. Requests go through the manager, and the
 * answer comes back through the continuation, at once or later. The factory has to be set before
 * getInstance, since all providers are expected to exist when that call returns. Stepping the host
 * moves the time that the repeat guard measures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdProviderManager.h"
#include "ads/AppAdProvider.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "gameplay/GameConfigController.h"

namespace {

class AdEntry : public ::testing::Test {
protected:
    // Keeps the expected error lines off the test output; LogCapture still sees them.
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    engine::testing::HeadlessHost host;
};

TEST_F(AdEntry, registers_the_23_scenes_once_in_the_fixed_order_with_the_tip_on_the_reward_scenes) {
    AdProviderManager& ads = AdProviderManager::getInstance();
    std::vector<std::string> names;
    for (const auto& [id, provider] : ads.adProviderDic) {
        // The scene id, name and tip flag are read through AppAdProvider, so a provider of another
        // type must stop the test here.
        auto* def = dynamic_cast<AppAdProvider*>(provider.get());
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->sceneId(), id);
        // Compared both ways: reward_skip must have the tip and mrec_main must not.
        EXPECT_EQ(def->needShowTip(), def->sceneName().starts_with("reward_")) << def->sceneName();
        names.push_back(def->sceneName());
    }
    // Position counts as well as presence. inter_targetrewardUI stands eighth although its id,
    // 4194304, is 2 to the power 22, so the list is not in the order of the ids.
    const std::vector<std::string> expected = {
        "banner", "inter_chestUI", "inter_levelfail_restart", "inter_returnmainUI", "inter_scorerewardUI",
        "inter_wake", "inter_slotUI", "inter_targetrewardUI", "mrec_main", "open_app", "reward_gamebubble",
        "reward_levelfail_continue", "reward_login", "reward_luckyspin", "reward_open_chest", "reward_puzzlebuble",
        "reward_role", "reward_scorereward_multiple", "reward_skin", "reward_skip", "reward_levelmulti",
        "reward_floatgift", "reward_targetlevelmulti"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(&AdProviderManager::getInstance(), &ads);
    EXPECT_EQ(AdStrategyConfig::SCENE_Banner, 1);
    EXPECT_EQ(AdStrategyConfig::SCENE_inter_targetrewardUI, 4194304);
    EXPECT_EQ(AdStrategyConfig::SceneName(AdStrategyConfig::SCENE_reward_skip), "reward_skip");
}

TEST_F(AdEntry, default_answers_1_before_returning_and_drops_a_repeat_within_a_second_and_the_first_second) {
    AdProviderManager& ads = AdProviderManager::getInstance();
    const auto scene = AdStrategyConfig::SCENE_inter_levelfail_restart;
    std::vector<int> answers;
    auto record = [&answers](std::int32_t code) { answers.push_back(code); };

    // A dropped request never runs its continuation, so a caller gets no answer at all, not even a
    // 0.
    ads.showInterstitialAd(scene, true, record);  // first second of the run
    EXPECT_TRUE(answers.empty());

    // The accepted request falls at about 1.2 s, the dropped one at 1.7 and the next accepted one
    // at 2.3. The window runs from the last accepted request: 2.3 - 1.2 = 1.1 s passes, whereas
    // counting from the dropped one would give 0.6 s and refuse it.
    host.StepSeconds(1.2);
    ads.showInterstitialAd(scene, true, record);
    EXPECT_EQ(answers, (std::vector<int>{1}));  // answered before the call returned

    host.StepSeconds(0.5);
    ads.showInterstitialAd(scene, false, record);  // 0.5 s after the accepted one
    EXPECT_EQ(answers.size(), 1u);
    ads.showInterstitialAd(AdStrategyConfig::SCENE_reward_skip, true, record);  // the guard is per scene
    EXPECT_EQ(answers, (std::vector<int>{1, 1}));

    host.StepSeconds(0.6);
    ads.showInterstitialAd(scene, false, record);
    EXPECT_EQ(answers, (std::vector<int>{1, 1, 1}));
    ads.showInterstitialAd(AdStrategyConfig::SCENE_reward_login, true, {});  // no continuation is fine

    // The default provider answers show requests with 1 and still says false to each of these
    // queries.
    EXPECT_FALSE(ads.needShowAd(scene));
    EXPECT_FALSE(ads.hasAd(scene));
    EXPECT_FALSE(ads.isShowingAd(scene));
    EXPECT_FALSE(ads.isShowAdIn5s());
}

TEST_F(AdEntry, an_unknown_id_answers_false_and_0_once_with_an_error_line) {
    engine::LogCapture log;
    AdProviderManager& ads = AdProviderManager::getInstance();
    // Four ways to miss: no bit set, two bits set (1 + 2), the bit just above 2 to the power 22,
    // and a negative number.
    for (std::int64_t id : {std::int64_t{0}, std::int64_t{3}, std::int64_t{1} << 23, std::int64_t{-1}}) {
        EXPECT_FALSE(ads.needShowAd(id));
        EXPECT_FALSE(ads.hasAd(id));
        EXPECT_FALSE(ads.isShowingAd(id));
    }
    std::vector<int> answers;
    ads.showInterstitialAd(3, true, [&answers](std::int32_t code) { answers.push_back(code); });
    // Unlike a request dropped by the repeat guard, an unknown scene does get its answer, and 0
    // sets it apart from the default provider's 1.
    EXPECT_EQ(answers, (std::vector<int>{0}));
    EXPECT_EQ(log.CountContaining("showInterstitialAd: no ad scene 3"), 1u);
    ads.showViewAd(3, IAdViewPosition::CenterRight);
    ads.hideViewAd(3);
    // One line each from showInterstitialAd, showViewAd and hideViewAd makes 3. The loop above
    // also asked about id 3, so the queries must not write this text or the count would be higher.
    EXPECT_EQ(log.CountContaining("no ad scene 3"), 3u);
}

// A provider that answers as a test needs and records what it is asked.
class ScriptedProvider : public AdSceneProvider {
public:
    int code = 0;
    bool deferred = false;
    bool showing = false;
    Tsrn::Action<std::int32_t> pending;
    std::vector<std::int32_t> userTypes;
    std::vector<bool> newCalls;
    int viewShows = 0;
    int viewHides = 0;

    // With deferred set, the continuation is kept in pending for the test to call later; otherwise
    // it gets code before this returns. An empty continuation is skipped.
    void ShowAd(bool isNewCall, Tsrn::Action<std::int32_t> onContinue) override {
        newCalls.push_back(isNewCall);
        if (deferred) {
            pending = std::move(onContinue);
        } else if (onContinue) {
            onContinue(code);
        }
    }
    void ShowViewAd(IAdViewPosition) override {
        ++viewShows;
        showing = true;
    }
    void HideViewAd() override {
        ++viewHides;
        showing = false;
    }
    bool needShow() override { return true; }
    bool hasAd() override { return true; }
    bool isAdShowing() override { return showing; }
    void resetUserType(std::int32_t userType) override { userTypes.push_back(userType); }
};

TEST_F(AdEntry, installed_providers_take_the_requests_and_every_one_hears_the_user_type_change) {
    // Supplies the user type that onUserTypeChange passes on, hence the 2 expected from each
    // provider at the end.
    GameConfigController::DefaultSeams().userType = [] { return 2; };
    std::vector<std::shared_ptr<ScriptedProvider>> made;
    // Providers are stored in the order they are made, so an index into made is the scene's place
    // in the fixed order: 8 is the ninth scene, 11 the twelfth.
    AdProviderManager::SetProviderFactory(
        [&made](std::int64_t, const std::string&, bool, std::int32_t) {
            made.push_back(std::make_shared<ScriptedProvider>());
            return made.back();
        });
    AdProviderManager& ads = AdProviderManager::getInstance();
    ASSERT_EQ(made.size(), 23u);
    ScriptedProvider& mrec = *made[8];  // mrec_main is ninth

    ads.showViewAd(AdStrategyConfig::SCENE_mrec_main, IAdViewPosition::CenterRight);
    EXPECT_TRUE(ads.isShowingAd(AdStrategyConfig::SCENE_mrec_main));
    ads.hideViewAd(AdStrategyConfig::SCENE_mrec_main);
    EXPECT_EQ(mrec.viewHides, 1);
    EXPECT_FALSE(ads.isShowingAd(AdStrategyConfig::SCENE_mrec_main));

    ScriptedProvider& revive = *made[11];  // reward_levelfail_continue
    // Holds the answer back as a running ad would. The request returns with answers still empty,
    // and the later code 2 must reach the caller unchanged.
    revive.deferred = true;
    std::vector<int> answers;
    ads.showInterstitialAd(AdStrategyConfig::SCENE_reward_levelfail_continue, false,
                           [&answers](std::int32_t code) { answers.push_back(code); });
    EXPECT_TRUE(answers.empty());
    revive.pending(2);
    EXPECT_EQ(answers, (std::vector<int>{2}));
    EXPECT_EQ(revive.newCalls, (std::vector<bool>{false}));

    ads.onUserTypeChange();
    for (const auto& p : made) EXPECT_EQ(p->userTypes, (std::vector<std::int32_t>{2}));
    // The factory refers to the local vector made, so it must not stay installed once this test
    // has ended.
    AdProviderManager::SetProviderFactory({});
}

}  // namespace
