#pragma once
// The ad layer's part of the services SDK's set-up, for its start-up to call: the network start-ups (the stub
// network's helper component, the mediation SDK, the second network) and, after key-user detection, the offerwall and
// interactive-ads entries. The social SDK's Awake and OnApplicationPause are FacebookManager's.
struct AdSdkStartup {
    static void StartNetworks();
    static void StartEntries();
};
