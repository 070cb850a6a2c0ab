/*
 * Gives column-by-column access to the reward scene rows, on top of the shared loading and caching
 * base. A caller gets the reader from inst(), then asks an accessor for a row by its position from
 * 0. Each accessor passes a member pointer to At, which does the range check and the error line.
 */
#pragma once
// Reader of the ProduceSceneControl table, resource "Table/table/ProduceSceneControl" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/ProduceSceneControl.h"

class ProduceSceneControlList : public TableReader<ProduceSceneControlList, ProduceSceneControl> {
public:
    static constexpr std::string_view kResource = "Table/table/ProduceSceneControl";
    static constexpr std::string_view kReaderName = "ProduceSceneControlList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Scene_ID(std::int32_t row) const { return At(row, &ProduceSceneControl::Scene_ID); }
    // The reference points into the shared row, so it stays good only while something still holds
    // that row.
    const std::optional<std::string>& produce_scene(std::int32_t row) const {
        return At(row, &ProduceSceneControl::produce_scene);
    }
    std::int32_t Occur_frequency(std::int32_t row) const { return At(row, &ProduceSceneControl::Occur_frequency); }
    float Occur_rate(std::int32_t row) const { return At(row, &ProduceSceneControl::Occur_rate); }
    const std::optional<std::string>& produce_ratio(std::int32_t row) const {
        return At(row, &ProduceSceneControl::produce_ratio);
    }
    // A result of 0 may be the stored value, a member the text lacks or a row outside the table;
    // compare with DataCount() first to rule out the last.
    std::int32_t produce_scen_enable(std::int32_t row) const {
        return At(row, &ProduceSceneControl::produce_scen_enable);
    }
    std::int32_t unlock_LV(std::int32_t row) const { return At(row, &ProduceSceneControl::unlock_LV); }
    std::int32_t Free_count(std::int32_t row) const { return At(row, &ProduceSceneControl::Free_count); }
    std::int32_t success_account(std::int32_t row) const { return At(row, &ProduceSceneControl::success_account); }
};

// Stops other sources from instantiating the base class themselves; one source file has to hold
// the matching explicit instantiation.
extern template class TableReader<ProduceSceneControlList, ProduceSceneControl>;
