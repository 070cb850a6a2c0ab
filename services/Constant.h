#pragma once
// The vocabulary of upload types, ad sources and ad formats, as the collector and the upload messages spell them.
#include <cstdint>
#include <string>

class Constant {
public:
    inline static const std::string TYPE_ACTIVE = "active";
    inline static const std::string TYPE_PAGE = "page";
    inline static const std::string TYPE_LOGIC_REQUEST = "logicRequest";
    inline static const std::string TYPE_REQUEST = "request";
    inline static const std::string TYPE_FILL = "fill";
    inline static const std::string TYPE_SHOW = "show";
    inline static const std::string TYPE_CLICK = "click";
    inline static const std::string UNITY = "untiy";  // spelled so on the wire
    inline static const std::string MAX = "max";
    inline static const std::string IRONSOURCE = "ISMediation";
    inline static const std::string ADMOB = "admob";
    inline static const std::string OKSPIN = "OkSpin";
    inline static const std::string APPLUCK = "AppLuck";
    inline static const std::string BANNER = "banner";
    inline static const std::string MRec = "mrec";
    inline static const std::string INTERSTITIAL = "interstitial";
    inline static const std::string SPLASH = "splash";
    inline static const std::string REWARD = "rewardVideo";
    inline static const std::string WEB = "web";

    // The disk-cache entry key of a batch: its type followed by the MD5 of the decimal cache time and the records'
    // merge keys, in order, without separators (`salt`, when not empty, joins the digested text to make it unique).
    template <class Batch>
    static std::string createCacheKey(const Batch& batch, const std::string& salt = {});
    static std::string CacheKeyOf(const std::string& type, std::int64_t cacheTime, const std::string& mergeKeys,
                                  const std::string& salt);
};

template <class Batch>
std::string Constant::createCacheKey(const Batch& batch, const std::string& salt) {
    std::string keys;
    for (const auto& record : batch.uploadBeans) keys += record.getKey();
    return CacheKeyOf(batch.type, batch.cacheTime, keys, salt);
}
