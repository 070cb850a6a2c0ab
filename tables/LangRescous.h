/*
 * Defines the record for one row of translated text and the list that ties each JSON column name
 * to the member it fills. LangRescousList uses this struct as its row type and reads single
 * members out of it through pointers to members. A new column therefore needs a member, a Field
 * entry here and an accessor in that reader.
 */
#pragma once
// One row of the LangRescous table: one text in 21 languages; text number n is row n - 1.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct LangRescous {
    // An ordinary column: the reader's accessors go by row position and don't look here. Text
    // number 5, for instance, is fetched with row 4.
    std::int32_t index = 0;
    // Optional, like the language columns below, so absent text stays distinct from text that is
    // present but empty.
    std::optional<std::string> des;
    std::optional<std::string> en;
    std::optional<std::string> fr;
    std::optional<std::string> it;
    std::optional<std::string> es;
    std::optional<std::string> th;
    std::optional<std::string> jp;
    std::optional<std::string> pt;
    std::optional<std::string> id;
    std::optional<std::string> de;
    std::optional<std::string> zu;
    std::optional<std::string> ar;
    std::optional<std::string> vn;
    std::optional<std::string> bn;
    std::optional<std::string> am;
    std::optional<std::string> my;
    std::optional<std::string> hi;
    std::optional<std::string> af;
    std::optional<std::string> ur;
    std::optional<std::string> sw;
    std::optional<std::string> fa;
    std::optional<std::string> tr;

    // Static because it describes the type through member pointers and needs no row object.
    static void DescribeMembers(engine::json::Members<LangRescous>& m) {
        m.Field("index", &LangRescous::index)
            .Field("des", &LangRescous::des)
            .Field("en", &LangRescous::en)
            .Field("fr", &LangRescous::fr)
            .Field("it", &LangRescous::it)
            .Field("es", &LangRescous::es)
            .Field("th", &LangRescous::th)
            .Field("jp", &LangRescous::jp)
            .Field("pt", &LangRescous::pt)
            .Field("id", &LangRescous::id)
            .Field("de", &LangRescous::de)
            .Field("zu", &LangRescous::zu)
            .Field("ar", &LangRescous::ar)
            .Field("vn", &LangRescous::vn)
            .Field("bn", &LangRescous::bn)
            .Field("am", &LangRescous::am)
            .Field("my", &LangRescous::my)
            .Field("hi", &LangRescous::hi)
            .Field("af", &LangRescous::af)
            .Field("ur", &LangRescous::ur)
            .Field("sw", &LangRescous::sw)
            .Field("fa", &LangRescous::fa)
            .Field("tr", &LangRescous::tr);
    }
};
