#pragma once
// App resources by extension-less path ("Table/table/guanqia") under one root folder. Each asset kind registers a
// loader with the file extensions it reads; assets can also be registered in memory (tests, templates built in
// code), and those win over files. A missing asset is null: the caller decides what to log. Paths that would
// leave the root (".." segments, absolute paths) are refused.
//
// The root: SetRoot(), else the environment variable WENDRAKE_RESOURCES, else the first folder named "resources"
// found walking up from the executable's folder (the repository's resources/), else "resources" in the working
// folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// What a loader gets: one file that matched the asked path and one of its extensions.
struct AssetSource {
    std::string path;       // extension-less, '/'-separated, relative to the root ("Images/ReUseUi/gold_icon")
    std::string name;       // its last segment ("gold_icon")
    std::string extension;  // as registered, lower case (".png")
    std::string file;       // full file path, for messages
    std::vector<std::uint8_t> bytes;
};

template <class T>
using AssetLoader = std::function<std::shared_ptr<T>(const AssetSource&)>;

class Resources {
public:
    static std::string root();
    static void SetRoot(std::string_view folder);  // empty restores the lookup above
    // A second folder searched after the root, for the art and audio the build generates: SetGeneratedRoot(), else
    // WENDRAKE_GENERATED_RESOURCES, else the first "resources-gen" folder walking up from the executable. "-" turns
    // it off.
    static std::string generatedRoot();
    static void SetGeneratedRoot(std::string_view folder);
    static std::vector<std::string> roots();

    // Null when no registered asset and no file of that kind exists at the path, when a loader refuses the file,
    // or when the path is refused.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Every asset of that kind under the folder and its subfolders, ordered by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAllErased(typeid(T), folder)) out.push_back(std::static_pointer_cast<T>(asset));
        return out;
    }

    // Replaces any loader of that kind. Extensions are tried in the order given (".json" before ".txt").
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, AssetLoader<T> loader) {
        RegisterLoaderErased(typeid(T), std::move(extensions),
                             [loader = std::move(loader)](const AssetSource& source) -> std::shared_ptr<void> {
                                 return loader(source);
                             });
    }

    // Load<T>(path) returns this very object from now on. Returns false for a refused path.
    template <class T>
    static bool Register(std::string_view path, std::shared_ptr<T> asset) {
        return RegisterErased(typeid(T), path, std::move(asset), nullptr);
    }

    // Built on the first Load, then kept.
    template <class T>
    static bool RegisterLazy(std::string_view path, std::function<std::shared_ptr<T>()> build) {
        return RegisterErased(typeid(T), path, nullptr,
                              [build = std::move(build)]() -> std::shared_ptr<void> { return build(); });
    }

    template <class T>
    static bool Unregister(std::string_view path) {
        return UnregisterErased(typeid(T), path);
    }
    static void ClearRegistered();

    // The cleaned path ("a//b/./c/" -> "a/b/c"), or nullopt when it is absolute, holds a ".." segment or a NUL.
    static std::optional<std::string> NormalisePath(std::string_view path);

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetSource&)>;
    using ErasedBuilder = std::function<std::shared_ptr<void>()>;

    static std::shared_ptr<void> LoadErased(std::type_index kind, std::string_view path);
    static std::vector<std::shared_ptr<void>> LoadAllErased(std::type_index kind, std::string_view folder);
    static void RegisterLoaderErased(std::type_index kind, std::vector<std::string> extensions, ErasedLoader loader);
    static bool RegisterErased(std::type_index kind, std::string_view path, std::shared_ptr<void> asset,
                               ErasedBuilder build);
    static bool UnregisterErased(std::type_index kind, std::string_view path);
};

}  // namespace engine
