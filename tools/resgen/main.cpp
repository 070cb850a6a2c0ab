// resgen: writes every picture and sound the game loads by path into one output folder.
//
//   resgen OUTPUT_DIR    draw and synthesise everything (paths + ".png" / ".wav"); unchanged files are left alone
//   resgen --list        print the relative file paths it would write, one per line, with the screen that uses each
//
// Deterministic: no clock, no unseeded randomness, so two runs give byte-identical files.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Art.h"
#include "Assets.h"
#include "PngWriter.h"
#include "Synth.h"

namespace fs = std::filesystem;

namespace {

// Writes only when the bytes differ, so a rebuild does not touch the files' times.
bool WriteIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        error = "cannot rename " + tmp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

int List() {
    for (const auto& image : resgen::Images()) std::printf("%s.png\t%s\n", image.path.c_str(), image.use.c_str());
    for (const auto& sound : resgen::Sounds())
        std::printf("Audios/%s.wav\t%s\n", sound.name.c_str(), sound.use.c_str());
    return 0;
}

int Generate(const fs::path& root) {
    std::set<std::string> seen;
    std::string error;
    int written = 0;
    for (const auto& image : resgen::Images()) {
        if (!seen.insert(image.path).second) {
            std::fprintf(stderr, "resgen: %s is listed twice\n", image.path.c_str());
            return 1;
        }
        resgen::Canvas canvas = resgen::Paint(image);
        std::vector<std::uint8_t> png;
        if (!resgen::EncodePng(canvas.Width(), canvas.Height(), canvas.Pixels(), png, error) ||
            !WriteIfChanged(root / (image.path + ".png"), png, error)) {
            std::fprintf(stderr, "resgen: %s: %s\n", image.path.c_str(), error.c_str());
            return 1;
        }
        // Sliced pictures carry their borders in a sidecar the sprite loader reads.
        if (const auto b = resgen::Border(image); b != std::array<int, 4>{}) {
            const std::string line = std::to_string(b[0]) + " " + std::to_string(b[1]) + " " + std::to_string(b[2]) +
                                     " " + std::to_string(b[3]) + "\n";
            if (!WriteIfChanged(root / (image.path + ".png.border"), std::vector<std::uint8_t>(line.begin(), line.end()),
                                error)) {
                std::fprintf(stderr, "resgen: %s: %s\n", image.path.c_str(), error.c_str());
                return 1;
            }
        }
        ++written;
    }
    for (const auto& sound : resgen::Sounds()) {
        // Clips are looked up by name alone, so every name is unique.
        if (!seen.insert("Audios/" + sound.name).second) {
            std::fprintf(stderr, "resgen: sound %s is listed twice\n", sound.name.c_str());
            return 1;
        }
        if (!WriteIfChanged(root / "Audios" / (sound.name + ".wav"), resgen::EncodeWav(resgen::Render(sound)), error)) {
            std::fprintf(stderr, "resgen: %s: %s\n", sound.name.c_str(), error.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("resgen: %d files up to date in %s\n", written, root.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") return List();
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: resgen OUTPUT_DIR | resgen --list\n");
        return 2;
    }
    return Generate(argv[1]);
}
