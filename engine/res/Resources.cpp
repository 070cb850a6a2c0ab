/*
 * Finds assets by kind and extension-less path, first among those registered from code, then as
 * files under the shipped root and the generated root. A path is normalised first; a match on disk
 * is read whole and handed to the loader for its kind. The tables, overrides and discovered
 * folders sit in one shared state behind a mutex. That mutex is not recursive, so loaders and
 * builders run with it released and may call back into Resources. A loader has to be registered
 * before files of its kind can be found.
 */
#include "engine/res/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/res/PngCodec.h"
#include "engine/res/RgbaImage.h"
#include "engine/res/TextAsset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order of the extensions is the order of preference. The load function has to return an
// object of the kind it is stored under, because shared_ptr<void> no longer carries the type.
struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const AssetSource&)> load;
};

// While build is set, asset is not looked at; RegisteredAsset fills asset and clears build under
// one lock.
struct Registered {
    std::shared_ptr<void> asset;
    std::function<std::shared_ptr<void>()> build;  // set until the lazy asset is built
};

// The mutex guards the fields below it. The discovered folders are optional so that "searched,
// nothing found" (an empty string) differs from "not searched yet".
struct ResState {
    std::mutex mutex;
    std::string rootOverride;
    std::optional<std::string> discoveredRoot;
    std::string generatedOverride;
    std::optional<std::string> discoveredGenerated;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    // Per kind, by path; ordered so that LoadAll can walk a folder's range.
    std::unordered_map<std::type_index, std::map<std::string, Registered>> registered;
};

// Changes ASCII letters only, whatever the locale, so the other bytes of UTF-8 names pass through.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Runs while State() is still building the object, hence without the lock.
void InstallBuiltInLoaders(ResState& state) {
    state.loaders[typeid(TextAsset)] =
        LoaderEntry{{".txt", ".json", ".bytes", ".csv", ".xml", ".html", ".htm", ".yaml", ".md"},
                    [](const AssetSource& source) -> std::shared_ptr<void> {
                        return std::make_shared<TextAsset>(source.name, source.bytes);
                    }};
    state.loaders[typeid(RgbaImage)] = LoaderEntry{{".png"}, [](const AssetSource& source) -> std::shared_ptr<void> {
                                                       auto image = DecodePng(source.bytes);
                                                       if (!image) return nullptr;
                                                       return std::make_shared<RgbaImage>(std::move(*image));
                                                   }};
}

ResState& State() {
    // Built on first use, since other files register loaders during static initialisation, when
    // globals of this file might not exist yet.
    static ResState* state = [] {
        auto* made = new ResState();  // never freed: assets may be loaded while statics are torn down
        InstallBuiltInLoaders(*made);
        return made;
    }();
    return *state;
}

// The first folder called `name` found walking up from the executable's folder.
std::optional<std::string> FindAboveExecutable(const char* name) {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // For /app/build/bin/game the folders tried are /app/build/bin, /app/build, /app and /.
        // The parent of / is / itself, so without the break the loop would not end.
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / name, error)) return (dir / name).string();
            if (dir == dir.parent_path()) break;
        }
    }
    return std::nullopt;
}

std::string DiscoverRoot() {
    // Falls back to a folder relative to the working directory.
    return FindAboveExecutable("resources").value_or("resources");
}

// Art and audio are generated at build time into <build>/resources-gen, beside the executables' folders.
std::string DiscoverGenerated() {
    return FindAboveExecutable("resources-gen").value_or("");
}

// An empty file gives an empty vector; nullopt means it could not be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string LastSegment(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A loader that returns null or throws a std::exception ends as a warning and null, so one bad
// file does not stop LoadAllErased.
std::shared_ptr<void> RunLoader(const LoaderEntry& loader, AssetSource source) {
    try {
        auto asset = loader.load(source);
        if (!asset) Debug::LogWarning("Resources: cannot read " + source.file);
        return asset;
    } catch (const std::exception& error) {
        Debug::LogWarning("Resources: cannot read " + source.file + ": " + error.what());
        return nullptr;
    }
}

// A registered asset, built first when it is lazy; null when none is registered at the path.
std::shared_ptr<void> RegisteredAsset(ResState& state, std::type_index kind, const std::string& path) {
    std::function<std::shared_ptr<void>()> build;
    {
        std::lock_guard lock(state.mutex);
        auto byKind = state.registered.find(kind);
        if (byKind == state.registered.end()) return nullptr;
        auto found = byKind->second.find(path);
        if (found == byKind->second.end()) return nullptr;
        if (!found->second.build) return found->second.asset;
        // Copied so that it can run after the lock is released: a builder that loads another asset
        // would otherwise block on the mutex. If it throws, build stays set and the next load
        // tries again.
        build = found->second.build;
    }
    std::shared_ptr<void> built;
    try {
        built = build();
    } catch (const std::exception& error) {
        Debug::LogWarning("Resources: building " + path + " failed: " + error.what());
        return nullptr;
    }
    std::lock_guard lock(state.mutex);
    auto& entries = state.registered[kind];
    auto found = entries.find(path);
    if (found == entries.end()) return built;  // unregistered while building
    // Two threads may build at once. The first to get here stores its result, and the other drops
    // its own and returns the stored one, so both share one object. A null result is stored too
    // and is not built again.
    if (found->second.build) {
        found->second.asset = built;
        found->second.build = nullptr;
    }
    return found->second.asset;
}

// Returns a copy, so the loader in use outlives a replacement made meanwhile.
std::optional<LoaderEntry> LoaderFor(ResState& state, std::type_index kind) {
    std::lock_guard lock(state.mutex);
    auto found = state.loaders.find(kind);
    if (found == state.loaders.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::string Resources::root() {
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    // SetRoot comes first, then the environment, then discovery. The environment is read on each
    // call that gets this far, while the search is done once; SetRoot with an empty string removes
    // the override.
    if (!state.rootOverride.empty()) return state.rootOverride;
    if (const char* env = std::getenv("WENDRAKE_RESOURCES"); env && *env) return env;
    if (!state.discoveredRoot) state.discoveredRoot = DiscoverRoot();
    return *state.discoveredRoot;
}

void Resources::SetRoot(std::string_view folder) {
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    state.rootOverride = std::string(folder);
}

std::string Resources::generatedRoot() {
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    // The value "-" turns the generated folder off; an empty override counts as none.
    if (!state.generatedOverride.empty()) return state.generatedOverride == "-" ? "" : state.generatedOverride;
    if (const char* env = std::getenv("WENDRAKE_GENERATED_RESOURCES"); env && *env) return env;
    if (!state.discoveredGenerated) state.discoveredGenerated = DiscoverGenerated();
    return *state.discoveredGenerated;
}

void Resources::SetGeneratedRoot(std::string_view folder) {
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    state.generatedOverride = std::string(folder);
}

std::vector<std::string> Resources::roots() {
    // Both root() and generatedRoot() take the lock themselves, so the mutex must not be held
    // here.
    std::vector<std::string> out{root()};
    if (std::string generated = generatedRoot(); !generated.empty() && generated != out.front()) {
        out.push_back(std::move(generated));
    }
    return out;
}

// For example "ui//./icons/" becomes "ui/icons". An empty result is valid and names the root
// folder itself. A ".." is refused even where it would stay inside, as in "a/../b".
std::optional<std::string> Resources::NormalisePath(std::string_view path) {
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return std::nullopt;
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.find('\0') != std::string_view::npos) return std::nullopt;
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) out.push_back('/');
            out.append(segment);
        }
        start = end + 1;
    }
    return out;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index kind, std::string_view path) {
    auto clean = NormalisePath(path);
    if (!clean) {
        Debug::LogWarning("Resources: refused a path outside the resources folder");
        return nullptr;
    }
    if (clean->empty()) return nullptr;
    ResState& state = State();
    // A null from a registered asset falls through to the files.
    if (auto asset = RegisteredAsset(state, kind, *clean)) return asset;

    auto loader = LoaderFor(state, kind);
    if (!loader) return nullptr;
    std::error_code error;
    // Roots are the outer loop, so for a TextAsset a.json in the first root wins over a.txt in the
    // second.
    for (const std::string& rootFolder : roots()) {
        fs::path base = fs::path(rootFolder) / *clean;
        for (const std::string& extension : loader->extensions) {
            fs::path file = base;
            // Appended rather than replaced: v1.2 becomes v1.2.txt, where replace_extension would
            // give v1.txt.
            file += extension;
            if (!fs::is_regular_file(file, error)) continue;
            auto bytes = ReadFile(file);
            // The first file that exists decides; if it cannot be read, the next extension is not
            // tried.
            if (!bytes) {
                Debug::LogWarning("Resources: cannot open " + file.string());
                return nullptr;
            }
            return RunLoader(*loader,
                             AssetSource{*clean, LastSegment(*clean), extension, file.string(), std::move(*bytes)});
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index kind, std::string_view folder) {
    auto clean = NormalisePath(folder);
    if (!clean) {
        Debug::LogWarning("Resources: refused a path outside the resources folder");
        return {};
    }
    ResState& state = State();
    // The trailing slash makes "art" match "art/tree" but not "artist/tree"; an empty prefix
    // matches every path.
    std::string prefix = clean->empty() ? std::string() : *clean + "/";

    // Sorted by extension-less path, then by the loader's extension order; registered assets shadow files.
    std::map<std::pair<std::string, std::size_t>, std::shared_ptr<void>> found;
    // Paths are collected under the lock and built after it is released, because RegisteredAsset
    // locks again.
    std::vector<std::string> registeredPaths;
    {
        std::lock_guard lock(state.mutex);
        if (auto byKind = state.registered.find(kind); byKind != state.registered.end()) {
            for (auto it = byKind->second.lower_bound(prefix);
                 it != byKind->second.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
                registeredPaths.push_back(it->first);
            }
        }
    }
    for (const std::string& path : registeredPaths) {
        if (auto asset = RegisteredAsset(state, kind, path)) found[{path, 0}] = std::move(asset);
    }

    auto loader = LoaderFor(state, kind);
    if (!loader) {
        std::vector<std::shared_ptr<void>> out;
        for (auto& [key, asset] : found) out.push_back(std::move(asset));
        return out;
    }
    // The shipped root first; a generated file never shadows a shipped one of the same path.
    std::set<std::string> seenPaths;
    std::error_code error;
    for (const std::string& rootName : roots()) {
        fs::path rootFolder = rootName;
        fs::path start = clean->empty() ? rootFolder : rootFolder / *clean;
        std::vector<fs::path> files;
        if (fs::is_directory(start, error)) {
            for (fs::recursive_directory_iterator it(start, error), end; !error && it != end; it.increment(error)) {
                if (it->is_regular_file(error)) files.push_back(it->path());
            }
        }
        error.clear();
        std::set<std::string> pathsHere;
        for (const fs::path& file : files) {
            std::string extension = Lower(file.extension().string());
            auto position = std::find(loader->extensions.begin(), loader->extensions.end(), extension);
            if (position == loader->extensions.end()) continue;
            fs::path relative = file.lexically_relative(rootFolder);
            relative.replace_extension();
            std::string path = relative.generic_string();
            if (std::find(registeredPaths.begin(), registeredPaths.end(), path) != registeredPaths.end()) continue;
            if (seenPaths.count(path) != 0) continue;
            // Kept apart from seenPaths until this root is done, so a.txt and a.json in one root
            // both load. It is noted before reading, so an unreadable shipped file still hides the
            // generated one.
            pathsHere.insert(path);
            auto bytes = ReadFile(file);
            if (!bytes) continue;
            // Rank orders files that share a path: for a TextAsset a.txt has 0 and a.json has 1,
            // so a.txt comes first.
            auto rank = static_cast<std::size_t>(position - loader->extensions.begin());
            if (auto asset = RunLoader(
                    *loader, AssetSource{path, LastSegment(path), extension, file.string(), std::move(*bytes)})) {
                found[{path, rank}] = std::move(asset);
            }
        }
        seenPaths.insert(pathsHere.begin(), pathsHere.end());
    }
    std::vector<std::shared_ptr<void>> out;
    out.reserve(found.size());
    for (auto& [key, asset] : found) out.push_back(std::move(asset));
    return out;
}

void Resources::RegisterLoaderErased(std::type_index kind, std::vector<std::string> extensions, ErasedLoader loader) {
    // "PNG" becomes ".png", the form LoadAllErased compares against.
    for (std::string& extension : extensions) {
        extension = Lower(std::move(extension));
        if (!extension.empty() && extension.front() != '.') extension.insert(extension.begin(), '.');
    }
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    // Replaces an earlier loader of the same kind, extensions included.
    state.loaders[kind] = LoaderEntry{std::move(extensions), std::move(loader)};
}

bool Resources::RegisterErased(std::type_index kind, std::string_view path, std::shared_ptr<void> asset,
                               ErasedBuilder build) {
    auto clean = NormalisePath(path);
    if (!clean || clean->empty()) return false;
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    // A second registration at the same path replaces the first, whether that was built or not.
    state.registered[kind][*clean] = Registered{std::move(asset), std::move(build)};
    return true;
}

bool Resources::UnregisterErased(std::type_index kind, std::string_view path) {
    auto clean = NormalisePath(path);
    if (!clean) return false;
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    auto byKind = state.registered.find(kind);
    return byKind != state.registered.end() && byKind->second.erase(*clean) > 0;
}

void Resources::ClearRegistered() {
    ResState& state = State();
    std::lock_guard lock(state.mutex);
    // Loaders and root overrides stay; assets already handed out live on through their shared
    // pointers.
    state.registered.clear();
}

}  // namespace engine
