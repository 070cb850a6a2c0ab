/*
 * Builds the two tables that drive the generator: pictures with their art kind, glyph, colours and
 * size, and sounds with their tone, pitch and length. Small look tables at the top hold the
 * colours and glyphs that several pictures share, so a game or gift keeps its look wherever it
 * appears. Images appends its entries section by section through one local helper, and its loops
 * derive the numbered paths from ids. Paths and names are the keys by which the game loads these
 * files, so their spelling, case and numbering must match the callers exactly.
 */
#include "Assets.h"

#include <cstdio>

#include "gameplay/SceneContent.h"

namespace resgen {

namespace {

// Pads to at least two digits, so 7 becomes "07" and 10 stays "10"; a longer number is kept whole.
// The buffer has room for any 32-bit int with its sign.
std::string Two(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Colours are pointers to string literals, which live as long as the program. The table below is
// sized by kSkinGameCount: if that count grows without new rows, the extra rows hold null
// pointers, and building a std::string from null is undefined.
struct GameLook {
    const char* main;
    const char* accent;
    Glyph logo;
};

// The six games of the skin page and the game-currency shop, in type order.
const GameLook kGames[kSkinGameCount] = {
    {"#3FA7D6", "#FFD23F", Glyph::Kite}, {"#8C5E3C", "#F4D35E", Glyph::Crown}, {"#2B2D42", "#EF233C", Glyph::Snowflake},
    {"#0077B6", "#F1FAEE", Glyph::Egg},  {"#6A994E", "#F2E8CF", Glyph::Star},  {"#6C757D", "#00F5D4", Glyph::Gear},
};

// The accent colours only the fragment picture; the round icon of the same gift uses a fixed cream
// plate instead.
struct GiftLook {
    Glyph glyph;
    const char* main;
    const char* accent;
};

// Gift fragments 1 to 10, in Id order; the tenth is the coin gift.
const GiftLook kGifts[10] = {
    {Glyph::Trophy, "#FFC300", "#FFFFFF"},   {Glyph::Crown, "#FFD60A", "#E63946"},
    {Glyph::Kite, "#9B5DE5", "#F15BB5"},     {Glyph::Launcher, "#4361EE", "#FFD166"},
    {Glyph::Cat, "#F77F00", "#FFAFCC"},      {Glyph::Map, "#E9C46A", "#D62828"},
    {Glyph::Lamp, "#E0A100", "#7B2CBF"},     {Glyph::Egg, "#80ED99", "#2D6A4F"},
    {Glyph::MusicBox, "#A0522D", "#FFD166"}, {Glyph::Coins, "#FFC300", "#FFFFFF"},
};

// Row i belongs to launcher model i, whose picture is named i + 1. A larger kLauncherModelCount
// needs new rows here, since missing ones would be null.
const char* const kLauncherColors[kLauncherModelCount][2] = {
    {"#E63946", "#FFD166"}, {"#4CC9F0", "#F72585"}, {"#FFD60A", "#3A0CA3"}, {"#90E0EF", "#0077B6"},
    {"#7209B7", "#FFD60A"}, {"#F77F00", "#2B2D42"}, {"#06D6A0", "#EF476F"}, {"#8D0801", "#FFBA08"},
};

// The suffix and the letter are kept apart because the path needs lower case while the badge shows
// a capital.
struct Grade {
    const char* suffix;  // lower case in the file name
    const char* letter;
    const char* color;
};

const Grade kGrades[4] = {{"a", "A", "#D72AFF"}, {"b", "B", "#000AFF"}, {"c", "C", "#06B616"}, {"s", "S", "#FF8D00"}};

// Every sprite folder the language lookup can name, "en" for all others and the unreachable "sp".
const char* const kLanguageFolders[] = {"vi", "am", "id", "th", "bn", "ur", "it", "tr", "af", "sw", "my",
                                        "fr", "zu", "de", "ar", "pt", "fa", "hi", "jp", "en", "sp"};

// The cards cycle through these colours, so the number of cards may exceed ten; the modulo where
// they are used must equal the length of this table.
const char* const kCardColors[10] = {"#E63946", "#F4A261", "#2A9D8F", "#264653", "#8338EC",
                                     "#3A86FF", "#FB5607", "#06D6A0", "#EF476F", "#118AB2"};

}  // namespace

// Entries come out in the order in which they are added. The path becomes the file name, so two
// entries with the same path would name the same picture file.
std::vector<ImageAsset> Images() {
    std::vector<ImageAsset> out;
    // The helper below captures this by reference, so a change affects the entries added after it
    // and leaves earlier ones alone.
    std::string usePrefix;
    // Variant and label come last here so that most calls can leave them out. Strings are taken by
    // value and moved into the entry.
    auto add = [&](std::string path, Art art, Glyph glyph, std::string main, std::string accent, int w, int h,
                   std::string use, int variant = 0, std::string label = "") {
        // The values follow the field order of ImageAsset, not the parameter order of the helper:
        // variant and label go in before the use text.
        out.push_back({std::move(path), art, glyph, std::move(main), std::move(accent), w, h, variant, std::move(label),
                       usePrefix + use});
    };

    // Cash redeem shop.
    for (int j = 1; j <= kGiftCardCount; ++j) {
        // Cards count from 1, so the colour index subtracts one: card 10 takes the last colour and
        // card 11 the first again. The number also serves as the variant, which sets the stripes,
        // and as the label.
        add("Images/ExchangeUI/cardLogo_" + Two(j), Art::Card, Glyph::None, kCardColors[(j - 1) % 10], "#FFFFFF", 200,
            80, "cash shop gift-card strip", j, std::to_string(j));
    }
    add("Images/ExchangeUI/border0", Art::Frame, Glyph::None, "#C9CED6", "", 220, 100, "cash shop card, not chosen");
    // Variant 1 thickens the outline to mark the chosen card: with a shorter side of 100 it is 9
    // pixels wide instead of 5.
    add("Images/ExchangeUI/border1", Art::Frame, Glyph::None, "#FFB703", "", 220, 100, "cash shop card, chosen", 1);
    add("Images/ExchangeUI/btn_hui", Art::Button, Glyph::None, "#A0A4AB", "#FFFFFF", 240, 90,
        "buttons greyed during a cooldown");
    add("Images/ExchangeUI/btn_redeem", Art::Button, Glyph::None, "#2DC653", "#FFFFFF", 240, 90,
        "skin page row, available");
    add("Images/ExchangeUI/exchangeIcon_02", Art::Icon, Glyph::Cash, "#2DC653", "#FFFFFF", 96, 96,
        "cash shop target rows");

    // Game-currency redeem shop and currency gifts.
    for (int k = 1; k <= kSkinGameCount; ++k) {
        // The number is appended straight to "M2", so game 1 is M21 and game 2 is M22. Main and
        // accent are swapped against the game's look because a disc takes its plate from the
        // accent; the plate thus gets the game's main colour.
        add("Images/CoinExchange/Icon/M2" + std::to_string(k), Art::Disc, Glyph::Coin, kGames[k - 1].accent,
            kGames[k - 1].main, 96, 96, "game-currency shop rows and orders, game " + std::to_string(k));
    }
    add("Images/CoinExchange/zhuanshi_1", Art::Icon, Glyph::Diamond, "#4CC9F0", "#FFFFFF", 96, 96,
        "welcome envelope and progress popup, game currency");
    // The same pile is listed again further down without the "Images/" folder. These are two
    // separate load paths, and both are needed.
    add("Images/icon_zuanshidui", Art::Icon, Glyph::DiamondPile, "#4CC9F0", "#FFFFFF", 128, 128,
        "chest and score rewards, game currency");

    // Skin page, skin dialog and chest skin rewards.
    for (int k = 1; k <= kSkinGameCount; ++k) {
        const GameLook& g = kGames[k - 1];
        add("Images/SkinChangeUI/BGRes/BG" + Two(k), Art::Backdrop, g.logo, g.main, "#FFFFFF", 720, 280,
            "skin page header, game " + std::to_string(k));
        // Swapped like the coin above, which puts the logo in the game's accent on a plate of its
        // main colour.
        add("Images/SkinChangeUI/FeatureRes/feature_" + Two(k), Art::Disc, g.logo, g.accent, g.main, 200, 200,
            "skin page and shop game tab, game " + std::to_string(k));
        for (int s = 1; s <= kSkinsPerGame; ++s) {
            // File names count skins from 1 while the face variant counts from 0, so skin 3 of
            // game 2 is "2_3" with variant 2.
            add("Images/SkinChangeUI/GameRes/" + std::to_string(k) + "_" + std::to_string(s), Art::Portrait,
                Glyph::Face, g.accent, g.main, 160, 160, "skin page row picture", s - 1);
        }
    }
    // These ids run on through all games instead of restarting. The quotient of id - 1 by
    // kSkinsPerGame picks the game and the remainder picks the face, so the first id of a game
    // shows the same face and colours as its skin 1 above.
    for (int id = 1; id <= kSkinGameCount * kSkinsPerGame; ++id) {
        const GameLook& g = kGames[(id - 1) / kSkinsPerGame];
        add("Images/SkinChangeUI/SkinDialogRes/PiecesSkinRes/P" + std::to_string(id), Art::Piece, Glyph::Face, g.accent,
            g.main, 128, 128, "skin dialog and open-chest skin fragments", (id - 1) % kSkinsPerGame,
            std::to_string(id));
    }
    // Each grade yields two pictures, a badge with the letter and a card background, tied together
    // by colour and suffix.
    for (const Grade& gr : kGrades) {
        add(std::string("Images/SkinChangeUI/SkinDialogRes/DialogUIRes/img_pifu_") + gr.suffix, Art::Badge, Glyph::None,
            gr.color, "#FFFFFF", 96, 96, "skin grade badge", 0, gr.letter);
        add(std::string("Images/SkinChangeUI/SkinDialogRes/DialogUIRes/img_pifu_bg_") + gr.suffix, Art::Panel,
            Glyph::Star, gr.color, "#FFFFFF", 300, 400, "skin card background by grade");
    }

    // Gift fragments: small forms (loaded, not shown) and the large forms of the gift views.
    for (int id = 1; id <= 10; ++id) {
        // Ids start at 1 and the table at 0.
        const GiftLook& g = kGifts[id - 1];
        // Both sizes come from the same recipe, because Paint scales its shapes with the canvas;
        // only the folder, the side and the use text differ.
        for (bool hd : {false, true}) {
            // The space in "Fragment HD" is part of the load path.
            std::string folder = hd ? "Images/GiftUI/Fragment HD/" : "Images/GiftUI/Fragment/";
            int side = hd ? 256 : 96;
            add(folder + "icon_" + Two(id), Art::Disc, g.glyph, g.main, "#FFF3E0", side, side,
                hd ? "gift grid, bubbles, spin and fragment popup" : "gift fragment data", id);
            add(folder + "fragment_" + Two(id), Art::Fragment, g.glyph, g.main, g.accent, side, side,
                hd ? "gift grid, bubbles, spin and fragment popup" : "gift fragment data", id);
        }
    }

    // Settings panel.
    add("Images/SettingsUI/img_btn_shengyin", Art::Disc, Glyph::SpeakerOn, "#FFFFFF", "#2DC653", 128, 128,
        "settings: sound on");
    // Each switch is a pair of pictures that differ in glyph and plate: a green plate for on, a
    // grey one for off.
    add("Images/SettingsUI/img_btn_guan", Art::Disc, Glyph::SpeakerOff, "#FFFFFF", "#8D99AE", 128, 128,
        "settings: sound off");
    add("Images/SettingsUI/img_btn_zhendong", Art::Disc, Glyph::VibrateOn, "#FFFFFF", "#2DC653", 128, 128,
        "settings: vibration on");
    add("Images/SettingsUI/img_btn_zhendongguan", Art::Disc, Glyph::VibrateOff, "#FFFFFF", "#8D99AE", 128, 128,
        "settings: vibration off");

    // Shared pieces.
    add("Images/ReUseUi/btn_hui", Art::Button, Glyph::None, "#A0A4AB", "#FFFFFF", 240, 90, "skin page row, greyed");
    add("Images/ReUseUi/dollar_icon", Art::Icon, Glyph::Cash, "#2DC653", "#FFFFFF", 96, 96,
        "score reward and progress popup, cash");
    // This glyph is yellow: 255 + 214 + 10 = 479 is below the 740 at which Paint counts a glyph as
    // white, so its details are white. The white props that follow get details in a darkened plate
    // colour.
    add("Images/ReUseUi/icon_daoju_tishideng", Art::Disc, Glyph::Bulb, "#FFD60A", "#4361EE", 96, 96,
        "score reward prop: hint bulb");
    add("Images/ReUseUi/icon_daoju_fanhui", Art::Disc, Glyph::Undo, "#FFFFFF", "#F77F00", 96, 96,
        "score reward prop: recall");
    add("Images/ReUseUi/icon_daoju_xuehua", Art::Disc, Glyph::Snowflake, "#FFFFFF", "#48CAE4", 96, 96,
        "score reward prop: freeze");
    add("Images/ReUseUi/icon_daoju_shuaxin", Art::Disc, Glyph::Refresh, "#FFFFFF", "#06D6A0", 96, 96,
        "score reward prop: refresh");
    // This path and the three after it have no folder and sit at the resource root.
    add("icon_lvchao", Art::Icon, Glyph::Cash, "#2DC653", "#FFFFFF", 96, 96, "currency bar and envelope, cash");
    add("icon_zuanshi", Art::Icon, Glyph::Diamond, "#4CC9F0", "#FFFFFF", 96, 96, "currency bar, game currency");
    add("icon_lvchaodui", Art::Icon, Glyph::CashPile, "#2DC653", "#FFFFFF", 128, 128,
        "chest, target slider and score rewards, cash");
    add("icon_zuanshidui", Art::Icon, Glyph::DiamondPile, "#4CC9F0", "#FFFFFF", 128, 128,
        "target slider reward, game currency");

    // Launcher shop and the main page's launcher button.
    for (int i = 0; i < kLauncherModelCount; ++i) {
        // The name counts from 1, while the table row and the variant count from 0.
        add("Shop/" + std::to_string(i + 1), Art::Disc, Glyph::Launcher, kLauncherColors[i][0], "#FFF8E7", 160, 160,
            "launcher shop cell and main-page launcher button", i);
    }

    // Language picture folders: the pictures carry no words, so every folder holds the same art.
    for (const char* code : kLanguageFolders) {
        // Three pictures for each of the 21 folders make 63 entries. A new language needs only its
        // code in the folder table.
        std::string dir = std::string("UI/lang/") + code + "/";
        add(dir + "btn_skip", Art::Button, Glyph::Skip, "#FF8C42", "#FFFFFF", 200, 80, "main page skip button");
        add(dir + "img_shiwudh_logo", Art::Disc, Glyph::Gift, "#E63946", "#FFF3E0", 256, 256, "gift view logo");
        add(dir + "title", Art::Banner, Glyph::Star, "#E63946", "#FFD166", 512, 160, "first-run game choice title");
    }

    // The generated path listing of the app also names these; kept so every listed picture exists.
    usePrefix = "path listing only (no screen loads it): ";
    // For a backdrop, main is the top colour and accent the bottom one.
    add("Images/bg_layer2", Art::Backdrop, Glyph::None, "#8ED1FC", "#F7F9FB", 360, 640, "background layer");
    add("Images/btn_confirm", Art::Button, Glyph::Check, "#2DC653", "#FFFFFF", 240, 90, "confirm button");
    add("Images/dikuan_1", Art::Frame, Glyph::None, "#FFB703", "", 300, 200, "gold frame", 1);
    add("Images/dikuan_2", Art::Frame, Glyph::None, "#4361EE", "", 300, 200, "blue frame", 1);
    add("Images/dingkuai", Art::Bar, Glyph::None, "#2B2D42", "", 720, 96, "top bar");
    add("Images/jindutiao1_1", Art::Bar, Glyph::None, "#3D405B", "", 400, 40, "progress track");
    // Variant 1 draws the glossy fill, and the default 0 above draws the track with its darker
    // rim.
    add("Images/jindutiao1_2", Art::Bar, Glyph::None, "#FFB703", "", 400, 40, "progress fill", 1);
    add("Images/res_diam", Art::Icon, Glyph::Diamond, "#4CC9F0", "#FFFFFF", 96, 96, "game currency");
    add("Images/res_gold", Art::Icon, Glyph::Coin, "#FFC300", "#FFFFFF", 96, 96, "coins");
    add("Images/res_green", Art::Icon, Glyph::Cash, "#2DC653", "#FFFFFF", 96, 96, "cash");
    add("Images/reward_gold", Art::Icon, Glyph::Coins, "#FFC300", "#FFFFFF", 128, 128, "coin reward");
    add("Images/reward_green", Art::Icon, Glyph::CashPile, "#2DC653", "#FFFFFF", 128, 128, "cash reward");
    add("Images/shezhi_icon", Art::Icon, Glyph::Gear, "#4361EE", "#FFFFFF", 96, 96, "settings");
    add("Images/shezhi_icon_off", Art::Icon, Glyph::Gear, "#A0A4AB", "#FFFFFF", 96, 96, "settings, inactive");
    add("Images/vid_symbol", Art::Icon, Glyph::Play, "#F72585", "#FFFFFF", 96, 96, "watch a video");
    add("Images/MainImage/level_chest_icon", Art::Icon, Glyph::Chest, "#9C6644", "#FFD166", 128, 128, "level chest");
    add("Images/MainImage/setting_btn", Art::Disc, Glyph::Gear, "#FFFFFF", "#4361EE", 128, 128, "settings button");
    add("Images/MainImage/start_chest_icon", Art::Icon, Glyph::ChestOpen, "#9C6644", "#FFD166", 128, 128,
        "opened chest");
    add("Images/MainSceneUI/img_qipandiban_bg1", Art::Backdrop, Glyph::None, "#CDB4DB", "#F8EDEB", 360, 640,
        "board background");
    // The palette changes here and so does the variant, which gives this board its own dot
    // pattern.
    add("Images/MainSceneUI/img_qipandiban_bg2", Art::Backdrop, Glyph::None, "#B9FBC0", "#F1FAEE", 360, 640,
        "board background", 1);
    // The glyphs and the colours are parallel arrays joined by index, so an entry added or moved
    // in one must be added or moved in the other, and the loop limit must follow.
    const Glyph props[5] = {Glyph::Bulb, Glyph::Undo, Glyph::Snowflake, Glyph::Refresh, Glyph::Heart};
    const char* const propColors[5] = {"#FFD60A", "#F77F00", "#48CAE4", "#06D6A0", "#EF476F"};
    for (int i = 0; i < 5; ++i) {
        add("Images/PropImage/prop_" + std::to_string(i + 1), Art::Icon, props[i], propColors[i], "#8D99AE", 96, 96,
            "prop icon");
    }
    const char* const buttons[5][2] = {{"blue_btn", "#3A86FF"},
                                       {"green_btn", "#2DC653"},
                                       {"purple_btn", "#8338EC"},
                                       {"red_btn", "#E63946"},
                                       {"yellow_btn", "#FFB703"}};
    // The explicit std::string is needed because two character pointers cannot be joined with a
    // plus.
    for (auto& b : buttons)
        add(std::string("Images/ReUseUi/") + b[0], Art::Button, Glyph::None, b[1], "#FFFFFF", 240, 90, "button");
    // Each row holds a name, the top colour and the bottom colour.
    const char* const backs[5][3] = {{"gamebg_1", "#8ED1FC", "#F7F9FB"},
                                     {"gamebg_2", "#FFD6A5", "#FFF4E0"},
                                     {"gamebg_3", "#CDB4DB", "#F8EDEB"},
                                     {"game_bg", "#A0C4FF", "#EEF4FF"},
                                     {"gift_bg", "#FFAFCC", "#FFF0F5"}};
    // The row index doubles as the variant, so the five backgrounds get different dots. It also
    // picks the one with a glyph: row 4 must stay the gift background, or the gift moves to
    // another picture.
    for (int i = 0; i < 5; ++i) {
        add(std::string("Images/ReUseUi/") + backs[i][0], Art::Backdrop, i == 4 ? Glyph::Gift : Glyph::None,
            backs[i][1], backs[i][2], 360, 640, "background", i);
    }
    add("Images/ReUseUi/gold_icon", Art::Icon, Glyph::Coin, "#FFC300", "#FFFFFF", 96, 96, "coins");
    add("Images/ReUseUi/heart_icon", Art::Icon, Glyph::Heart, "#EF476F", "#FFFFFF", 96, 96, "lives");
    add("Images/ReUseUi/progress_bar_bg", Art::Bar, Glyph::None, "#3D405B", "", 400, 40, "progress track");
    add("Images/ReUseUi/progress_bar_purple", Art::Bar, Glyph::None, "#8338EC", "", 400, 40, "progress fill", 1);
    add("Images/ReUseUi/progress_bar_yellow", Art::Bar, Glyph::None, "#FFB703", "", 400, 40, "progress fill", 1);
    const char* const textures[4] = {"#F25F5C", "#FFE066", "#70C1B3", "#247BA0"};
    for (int i = 0; i < 4; ++i) {
        // The leading zero is a fixed character here, which gives two-digit names only up to the
        // ninth texture.
        add("Textures/0" + std::to_string(i + 1), Art::Flat, Glyph::None, textures[i], "", 64, 64, "material colour");
    }
    add("Textures/Alpha", Art::AlphaRamp, Glyph::None, "#FFFFFF", "", 64, 64, "fade mask");
    // The last two digits are alpha, D0 being 208 of 255. A button stacks a shaded plate and a
    // face with that same alpha, so where they overlap the opacity rises to about 0.97. With no
    // glyph or label, Border gives this picture slice edges.
    add("Textures/Toast/toast_bg", Art::Button, Glyph::None, "#202433D0", "#FFFFFF", 480, 96, "toast background");

    // The play loop: the fever meter, its warning and the barrier rings' track.
    usePrefix.clear();
    // The default variant makes the thick ring: 0.49 - 0.36 = 0.13 of the shorter side, or about
    // 31 pixels at 240.
    add("Images/Fever/BlueRingProgress", Art::Ring, Glyph::None, "#3FA7FF", "", 240, 240, "fever meter, filling");
    add("Images/Fever/OrangeRingProgress", Art::Ring, Glyph::None, "#FF8C1A", "", 240, 240, "fever meter, running down");
    add("Images/Fever/Center", Art::Disc, Glyph::Star, "#FFFFFF", "#FF8C1A", 120, 120, "fever meter centre, turning");
    add("Images/Fever/warning", Art::Banner, Glyph::None, "#E63946", "#FFD166", 300, 90, "fever about to end");
    // Variant 1 leaves a band of 0.03 of the size, about 7.7 pixels at 256.
    add("Images/Scene/track", Art::Ring, Glyph::None, "#FFFFFF", "", 256, 256, "barrier ring track (tinted)", 1);
    return out;
}

// Each row gives name, tone, start and end frequency, length, notes and use. An end frequency
// matters to tones that glide or fall, so the others pass 0, and the music row passes 0 for both.
std::vector<SoundAsset> Sounds() {
    // Notes are semitones above f0, and twelve of them double the frequency: 523.25 with an offset
    // of 12 ends at 1046.5, while 392 with -12 falls to 196. For ticks the list holds a count
    // instead, so 4 ticks in 0.52 seconds are 0.13 seconds apart.
    return {
        {"ui_click", Tone::Blip, 1200, 0, 0.06f, {}, "every button tap"},
        {"fail", Tone::Notes, 392, 0, 0.7f, {0, -3, -7, -12}, "ball hits a barrier: level lost"},
        {"sucess", Tone::Notes, 523.25f, 0, 0.6f, {0, 4, 7, 12}, "level won"},
        {"Chest_appear", Tone::Sweep, 600, 1400, 0.45f, {}, "chest pick and flying gift"},
        {"Chest_open", Tone::Notes, 659.25f, 0, 0.55f, {0, 5, 9, 12, 17}, "chest opens"},
        {"role_sound", Tone::Notes, 440, 0, 0.35f, {0, 7}, "level won, launcher cheer"},
        {"buy", Tone::Notes, 880, 0, 0.25f, {0, 12}, "launcher bought"},
        {"jump", Tone::Sweep, 300, 700, 0.2f, {}, "launcher jumps"},
        {"hit", Tone::Noise, 900, 300, 0.12f, {}, "a tower layer breaks"},
        {"hitDiamond", Tone::Notes, 1318.5f, 0, 0.3f, {0, 7}, "diamond or carousel box hit"},
        {"ballonoccur", Tone::Sweep, 500, 1100, 0.5f, {}, "flying gift appears"},
        {"barrierbreak", Tone::Noise, 2500, 200, 0.3f, {}, "barrier broken in fever"},
        {"barrierhit", Tone::Noise, 600, 150, 0.1f, {}, "ball touches a barrier"},
        {"slotstart", Tone::Sweep, 200, 800, 0.35f, {}, "slot machine starts"},
        {"slotreward", Tone::Notes, 783.99f, 0, 0.5f, {0, 4, 7, 12, 16}, "slot reel lands"},
        {"sloting", Tone::Ticks, 1500, 0, 0.52f, {4}, "slot reels spinning (loops)"},
        {"inpower", Tone::Sweep, 150, 600, 0.8f, {}, "fever starts, rising hum"},
        {"poweron", Tone::Notes, 523.25f, 0, 0.45f, {0, 7, 12, 19}, "fever starts"},
        {"get_money", Tone::Notes, 1046.5f, 0, 0.35f, {0, 4, 7}, "cash credited"},
        {"get_coins", Tone::Notes, 1567.98f, 0, 0.4f, {0, 5, 10, 15}, "coins credited, envelope reveal"},
        {"OpenEnvelope", Tone::Sweep, 700, 1800, 0.3f, {}, "welcome envelope opens"},
        {"thrown", Tone::Sweep, 900, 250, 0.3f, {}, "welcome envelope cover"},
        {"BGM", Tone::Music, 0, 0, 8.0f, {}, "background music (loops)"},
        {"audio_click", Tone::Blip, 900, 0, 0.07f, {}, "bounce taps"},
        {"ButtonClick", Tone::Blip, 1000, 0, 0.08f, {}, "debug key S"},
        {"Click", Tone::Blip, 1400, 0, 0.05f, {}, "debug key F"},
        {"Cannon", Tone::Noise, 300, 60, 0.35f, {}, "debug key D"},
        {"audio_attack_cannon", Tone::Noise, 250, 50, 0.4f, {}, "path listing only (nothing plays it): cannon"},
        {"audio_attack_laser", Tone::Sweep, 1800, 300, 0.3f, {}, "path listing only (nothing plays it): laser"},
        {"audio_attack_thunder", Tone::Noise, 120, 40, 0.8f, {}, "path listing only (nothing plays it): thunder"},
        {"audio_reward",
         Tone::Notes,
         698.46f,
         0,
         0.5f,
         {0, 4, 7, 11, 14},
         "path listing only (nothing plays it): reward"},
    };
}

}  // namespace resgen
