/*
 * Keeps one global table of weak references, keyed by type and path, so that an asset is found
 * again only while something else owns it. The header's templates ask `FindHeld` first, load on a
 * miss and pass the result to `Remember`, where a null becomes a missing path. `KeepForNow` adds
 * an owner that lasts until `FreeUnused`.
 */
#include "engine/assets/resources.h"

#include <map>
#include <typeindex>

#include "engine/assets/content.h"
#include "engine/system/global.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

struct Store {
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> assets;
    std::vector<Shared<void>> kept;
    std::vector<std::string> missing;
};

}  // namespace

void Resources::FreeUnused() {
    Store& store = Global<Store>();
    // The kept owners must go first: only then do the entries that they alone held alive expire
    // and get swept.
    store.kept.clear();
    std::erase_if(store.assets, [](const auto& entry) { return entry.second.expired(); });
}

void Resources::KeepForNow(Shared<void> asset) {
    Global<Store>().kept.push_back(std::move(asset));
}

const std::vector<std::string>& Resources::Missing() {
    return Global<Store>().missing;
}

Shared<void> Resources::FindHeld(const std::type_info& type, const std::string& path) {
    const auto& assets = Global<Store>().assets;
    const auto entry = assets.find({type, path});
    return entry == assets.end() ? nullptr : entry->second.lock();
}

void Resources::Remember(const std::type_info& type, const std::string& path, const Shared<void>& asset) {
    Store& store = Global<Store>();
    if (asset) {
        // Overwrites an entry whose asset has died since.
        store.assets[{type, path}] = asset;
    } else if (std::ranges::find(store.missing, path) == store.missing.end()) {
        store.missing.push_back(path);
    }
}

Shared<TextAsset> TextAsset::Load(const std::string& path) {
    // The first ending that can be read wins; a file that is found but fails to read still lets
    // the later endings be tried.
    for (const char* ending : {".csv", ".xml", ".txt"}) {
        const auto fullPath = Content::Find("texts/" + path + ending);
        if (!fullPath) continue;
        FileRead file = ReadWithinPatience(*fullPath);
        if (file.error.empty()) return std::make_shared<TextAsset>(std::move(file.bytes));
        if (!file.said) LogErrorOnce("The text {} is left out: {}", path, file.error);
    }
    return nullptr;
}

}  // namespace pavolia
