#pragma once
// The common request parameters the ad priority request sends as its query: built once per process, on first use,
// in the table's order ("unity_ch" has no value). Main thread only.
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

class CommonHeader {
public:
    inline static const std::string PARAM_PVERSION = "unity_pver";
    inline static const std::string PARAM_REQUEST_ID = "unity_id";
    inline static const std::string PARAM_APPKEY = "unity_ak";
    inline static const std::string PARAM_CHANNEL = "unity_ch";
    inline static const std::string PARAM_ADV_ID = "adv_id";
    inline static const std::string PARAM_AID = "unity_oaid";
    inline static const std::string PARAM_LOCAL = "unity_loc";
    inline static const std::string PARAM_LANG = "unity_lan";
    inline static const std::string PARAM_SYS_NAME = "unity_sn";
    inline static const std::string PARAM_SYS_CODE = "unity_sc";
    inline static const std::string PARAM_PKG_NAME = "unity_pkg";
    inline static const std::string PARAM_CVERSION = "unity_ver";
    inline static const std::string PARAM_CVNAME = "unity_cvn";
    inline static const std::string PARAM_SDK_NAME = "unity_skn";
    inline static const std::string PARAM_SDK_CODE = "unity_skc";
    inline static const std::string PARAM_NET_TYPE = "unity_nt";
    inline static const std::string PARAM_RAM = "unity_ra";
    inline static const std::string PARAM_IS_TABLET = "is_tablet";
    inline static const std::string PARAM_OPERATOR = "unity_opt";
    inline static const std::string PARAM_ROM = "unity_rm";
    inline static const std::string PARAM_CPU = "unity_cu";
    inline static const std::string PARAM_MODE = "unity_mod";
    inline static const std::string PARAM_RV = "unity_vr";  // declared, never added
    static constexpr int P_VERSION = 4;

    using Map = engine::OrderedMap<std::string, std::optional<std::string>>;
    // The same map on every call; its values (the request id included) are those of the first call.
    static const Map& getCommonHeader();

private:
    inline static std::optional<Map> commonHeader;
};
