/*
 * Keeps integers in a text file, one per line. Writing only appends to the file, while reading
 * rebuilds the in-memory list from the whole file, so a written value reaches Allmytxt at the next
 * read.
 */
#include "gameplay/MytxtIO.h"

#include <charconv>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"

std::string MytxtIO::FilePath() { return engine::Application::persistentDataPath() + "/mytxt.txt"; }

void MytxtIO::WriteIntoTxt(const std::string& message) {
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    if (!out) {
        engine::Debug::LogError("MytxtIO.WriteIntoTxt: cannot open " + FilePath());
        return;
    }
    out << message << '\n';
    out.flush();
}

void MytxtIO::ReadOutTxt() {
    Allmytxt.clear();
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) {
        engine::Debug::LogError("MytxtIO.ReadOutTxt: no file " + FilePath());
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        // The stream is binary, so a CRLF line end leaves its '\r' here, which would fail the
        // whole-line test below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::int32_t value = 0;
        const char* first = line.data();
        const char* last = line.data() + line.size();
        // from_chars accepts '-' but no '+', so "+7" is parsed from the 7.
        if (first != last && *first == '+') ++first;
        auto [end, ec] = std::from_chars(first, last, value);
        // The `end != last` part refuses trailing text: "12a" parses as 12 but is skipped.
        if (ec != std::errc() || end != last || first == last) {
            engine::Debug::LogError("MytxtIO.ReadOutTxt: not an integer: '" + line + "'");
            continue;
        }
        Allmytxt.push_back(value);
    }
}

std::vector<std::int32_t> MytxtIO::GetmytxtList() {
    ReadOutTxt();
    return Allmytxt;
}
