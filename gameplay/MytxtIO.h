#pragma once
// A line file of integers, "/mytxt.txt" under the application's data folder: appended line by line, read back whole.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/Inst.h"

class MytxtIO : public Tsrn::Inst<MytxtIO> {
public:
    std::vector<std::int32_t> Allmytxt;

    // Appends `message` and a line end, creating the file when missing.
    void WriteIntoTxt(const std::string& message);
    // Empties the list and reads every line as a decimal integer. A missing file gives an empty list and a line that
    // is no integer is skipped, each with one log line (instead of an exception).
    void ReadOutTxt();
    std::vector<std::int32_t> GetmytxtList();

    static std::string FilePath();
};
