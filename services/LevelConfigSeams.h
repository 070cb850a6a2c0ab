#pragma once
// Fills the level configuration's seams with the SDK: the app strategy record of the user type, the remote tables of
// function 139, the strategy listener, the app function id, the user type, statistics and the device language.
// Installed by the SDK host when it starts, before the level configuration is first used. Main thread only.
class LevelConfigSeams {
public:
    static void Install();
};
