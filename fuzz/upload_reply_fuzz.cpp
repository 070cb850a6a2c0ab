// Any bytes as a collector reply, as an online-table answer typed for the key users (with the row analysis's text
// readers), and as a stored cache entry of each kind as the replay reads it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReader.h"
#include "services/KeyUserManager.h"
#include "services/OnlineTable.h"
#include "services/UploadBeans.h"
#include "services/UploadCache.h"

namespace {
template <class T>
void ReadEntry(std::string_view text) {
    auto read = engine::json::FromJson<CacheUploadBean<T>>(text);
    if (read.value) {
        for (const T& record : read.value->uploadBeans) (void)record.getKey();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)BaseResponse::Read(text);

    auto answer = engine::json::FromJson<OnlineTableRespBody<KeyUserResponse>>(text);
    if (answer.value && answer.value->data && answer.value->data->key_user) {
        for (const auto& row : answer.value->data->key_user->Rows()) {
            if (!row) continue;
            for (const auto* events : {&row->key_custom_event1, &row->key_custom_event2, &row->key_custom_event3,
                                       &row->key_custom_event4, &row->key_custom_event5}) {
                (void)KeyUserManager::ParseEventLimits(*events);
            }
            if (row->key_cpm) (void)engine::json::FromJson<std::vector<std::int32_t>>("[" + *row->key_cpm + "]");
        }
    }
    (void)OnlineTable::ReportedProperties(std::string(text));

    ReadEntry<ActiveUploadBean>(text);
    ReadEntry<PageEventUploadBean>(text);
    ReadEntry<LogicRequestUploadBean>(text);
    ReadEntry<RequestUploadBean>(text);
    ReadEntry<FillUploadBean>(text);
    ReadEntry<ShowUploadBean>(text);
    ReadEntry<ClickUploadBean>(text);
    return 0;
}
