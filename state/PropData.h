#pragma once
// The main page's currency bar. For now only its change flags: a Part that changes the coin, game-currency or cash
// balance sets one, and the bar rewrites that text in its next frame and clears it. Main thread only.

class PropData {
public:
    inline static bool isCoinChange = false;
    inline static bool isDiamoandChange = false;
    inline static bool isMoneyChange = false;
};
