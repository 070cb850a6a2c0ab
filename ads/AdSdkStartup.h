#pragma once
// The ad layer's part of the services SDK's set-up: the network start-ups (the stub network's helper component, the
// mediation SDK, the second network), the offerwall and interactive-ads entries after key-user detection, and the
// social SDK's Awake and pause. InstallHooks hands them to the SDK's start-up hooks (AdStartupHooks).
struct AdSdkStartup {
    static void StartNetworks();
    static void StartEntries();
    static void InstallHooks();
};
