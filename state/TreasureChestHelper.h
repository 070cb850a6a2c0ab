#pragma once
// The redeem ticket (the smallest redeem target of the user's currency, which the sign-in reward compares the cash
// balance with) and the skin-fragment draw of skin chests. One instance (Singleton); main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One reward entry of a skin chest; a draw fills `id`, `Level` and `awardNumber`.
class TreasureChestBean {
public:
    std::int32_t GetId() const { return id; }
    void SetId(std::int32_t v) { id = v; }
    std::int32_t GetHolding() const { return holding; }
    void SetHolding(std::int32_t v) { holding = v; }
    const std::optional<std::string>& GetLevel() const { return Level; }
    void SetLevel(std::optional<std::string> v) { Level = std::move(v); }
    std::int32_t GetTotalAmount() const { return totalAmount; }
    void SetTotalAmount(std::int32_t v) { totalAmount = v; }
    std::int32_t GetAwardNumber() const { return awardNumber; }
    void SetAwardNumber(std::int32_t v) { awardNumber = v; }

private:
    std::int32_t id = 0;  // skin id
    std::int32_t holding = 0;
    std::optional<std::string> Level;  // the skin's grade from the skin table
    std::int32_t totalAmount = 0;
    std::int32_t awardNumber = 0;  // fragments given
};

class TreasureChestHelper {
public:
    static TreasureChestHelper& getInstance();

    bool redeemSuccess = false;  // nothing sets it
    std::int32_t ticketNumber = 300;  // the last valid ticket
    float SkinAstrict = 0.87f;  // collection share up to which a skin can still be drawn
    float astrict = 0.6f;       // not used by the draws
    float maxStartNum = 2000.0f;
    float maxLevel = 5.0f;
    inline static std::vector<std::int32_t> strategyStartData;
    inline static std::vector<std::int32_t> strategyLevelData;

    // "dollar": the smallest cash target total; "robux": the smallest game-currency target total of kind "Diamond";
    // others 300. A candidate of 0 or below (or none) keeps the last ticket, with the red line.
    std::int32_t GetTicketNumber();
    // A ticket at or below 0 is refused with an error line (the sign-in gap divides by it).
    void SetTicketNumber(std::int32_t value);
    void SetRedeemSuccess(bool value) { redeemSuccess = value; }
    bool GetRedeemSuccess();

    // One to three different skins among the candidates, each with 1 to 10 fragments. `noLimit` takes every skin;
    // otherwise a skin is a candidate with none held, or while held and held + 10 stay within SkinAstrict of its
    // total (a total of 0 or less: only with none held).
    std::vector<TreasureChestBean> SkinExtracting(bool noLimit);
};
