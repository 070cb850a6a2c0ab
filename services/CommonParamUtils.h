#pragma once
// The common fields of the upload beans and a few small upload values kept in the store. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BaseUploadBean;

class CommonParamUtils {
public:
    inline static std::string AdReportProtocolVersion;  // not used
    inline static std::string versionName;
    inline static std::string appname;
    inline static std::int64_t installDate = 0;
    inline static std::string strategyAB;
    inline static bool useGioDevId = false;
    inline static const std::string SP_DISK_CACHE_KEYS = "sv_c_f_n_s";

    inline static const std::string SP_INSTALL_DATE = "sv_i_t_d";
    inline static const std::string SP_STRATEGY_AB = "sv_str_a_b";
    inline static const std::string SP_ACTIVE = "sv_active";
    inline static const std::string SP_LAST_UPLOAD_ACTIVE = "sv_u_a_v_e";

    static std::int64_t getInstallDate();
    static void setInstallDate(std::int64_t date);
    static std::string getStrategyAB();
    static void setStrategyAB(const std::string& text);
    static bool isActive();
    static void setIsActive();
    static std::int64_t getLastUploadActiveEvent();
    static void saveLastUploadActiveEvent();
    static void saveDiskCacheKey(const std::string& name);
    // None when the stored list is empty, else its pieces split at every "/" (empty pieces included).
    static std::optional<std::vector<std::string>> getDiskCacheKeys();
    // Every occurrence of `name` is replaced by nothing; the separators stay.
    static void removeDiskCacheKey(const std::string& name);
    // The stored plan and strategy ids, "0" when absent.
    static std::string getTablePlanId();
    static std::string getCommonStrategyId();
    static std::string getAdStrategyId();

    static const std::string& getVersionName() { return versionName; }
    static void setVersionName(std::string name) { versionName = std::move(name); }
    static const std::string& getAppname() { return appname; }
    static void setAppname(std::string name) { appname = std::move(name); }
    static void setUseGioDevId(bool use) { useGioDevId = use; }
    // The 23 common fields of an upload record, in wire order.
    static void packageData(BaseUploadBean& bean);
};
