#pragma once
// The stub network's helper: present so that a priority list naming the network names known units, never started.
// Every member is a stub; nothing in the game calls them.
#include <string>

#include "framework/Delegates.h"
#include "framework/runtime/Inst.h"

class UnityAdsHelper : public Tsrn::Inst<UnityAdsHelper> {
public:
    // The network's game ids: configuration with empty defaults, read by no code.
    std::string iosGameID;
    std::string androidGameID;
    bool enableTestMode = true;
    bool showInfoLogs = false;
    bool showDebugLogs = false;
    bool showWarningLogs = true;
    bool showErrorLogs = true;
    Tsrn::Action<> _onInitialized;
    Tsrn::Action<> _handleShow;
    Tsrn::Action<> _handleClick;
    Tsrn::Action<> _handleFinished;
    Tsrn::Action<> _handleSkipped;
    Tsrn::Action<> _handleFailed;

    bool isShowing() const { return false; }
    bool isSupported() const { return false; }
    bool isInitialized() const { return false; }
    bool IsReady() const { return false; }
    bool IsReady(const std::string& zoneID) const;
    bool IsReady(const std::string& zoneID, const Tsrn::Action<>& handleLoad) const;
    void ShowAd();
    void ShowAd(const std::string& zoneID);
    void ShowAd(const std::string& zoneID, const Tsrn::Action<>& handleFinished);
    void ShowAd(const std::string& zoneID, const Tsrn::Action<>& handleFinished, const Tsrn::Action<>& handleSkipped);
    void ShowAd(const std::string& zoneID, const Tsrn::Action<>& handleFinished, const Tsrn::Action<>& handleSkipped,
                const Tsrn::Action<>& handleFailed);
    void ShowAd(const std::string& zoneID, const Tsrn::Action<>& handleFinished, const Tsrn::Action<>& handleSkipped,
                const Tsrn::Action<>& handleFailed, const Tsrn::Action<>& onContinue);
    void updateMessage() {}

    void Start() override;
};
