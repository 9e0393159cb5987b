/*
 * Builds the template in two passes. ReadRig follows `extends` down to the lowest rig and, on the
 * way back, lays each heir's keys and `dress` over what it got, so that the second pass sees one
 * flat rig. ObjectsOf then walks its bones and makes each an object, with SlotOf adding the
 * pictures. New values borrow the file and line of the data they came from, so later errors still
 * name a place.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"

namespace pavolia {
namespace {

constexpr const char* kRootBone = "Bones";

/// Kept once it is parsed, because a whole cast extends one large rig.
struct RigFile {
    static Shared<RigFile> Load(const std::string& name) {
        std::optional<Data> data = Content::ReadYaml("rigs/" + name + ".yaml");
        if (!data) return nullptr;
        const auto file = std::make_shared<RigFile>(std::move(*data));
        Resources::KeepForNow(file);
        return file;
    }

    Data data;
};

Data* FindBone(Data* bones, const std::string& name) {
    if (!bones) return nullptr;
    for (Data& bone : bones->Items()) {
        if (bone["name"].AsString() == name) return &bone;
        if (Data* below = FindBone(bone.Find("children"), name)) return below;
    }
    return nullptr;
}

// Replaces whole values and merges nothing deeper: a clip of the same name takes the place of the
// base's clip.
void SetEach(Data& map, const Data& changes) {
    for (const auto& [key, value] : changes.Entries()) map.Set(key, value);
}

/// The rig with `extends` and `dress` worked in. `heirs` are the rigs on the way here.
Data ReadRig(const Data& where, const std::string& name, std::vector<std::string> heirs) {
    // Checked before loading, or a circle would recurse without end. With a extending b and b
    // extending a, the third call finds a in {a, b} and fails at the `extends` of b.
    if (std::ranges::count(heirs, name) > 0) where.Fail(fmt::format("the rig '{}' extends itself", name));
    const auto loaded = Resources::Load<RigFile>(name);
    if (!loaded) where.Fail(fmt::format("there is no rig '{}'", name));
    const Data& file = loaded->data;
    file.AllowOnly({"extends", "dress", "pictures", "origin", "bones", "layers", "clips", "animations"});

    heirs.push_back(name);
    const Data* base = file.Find("extends");
    Data rig = base ? ReadRig(*base, base->AsString(), heirs) : file.NewMap();
    // An heir's key replaces the base's whole value, so its own `bones` drop the inherited ones;
    // only `clips` are joined name by name.
    for (const auto& [key, value] : file.Entries()) {
        if (key == "clips" && rig.Find(key)) {
            SetEach(*rig.Find(key), value);
        } else {
            rig.Set(key, value);
        }
    }
    // Dressing waits until the merge is done, so that it reaches inherited bones. It alters this
    // copy, not the loaded file that other rigs may extend.
    if (const Data* dress = file.Find("dress")) {
        for (const auto& [boneName, changes] : dress->Entries()) {
            Data* bone = FindBone(rig.Find("bones"), boneName);
            if (!bone) changes.Fail(fmt::format("there is no bone '{}' to dress", boneName));
            SetEach(*bone, changes);
        }
    }
    return rig;
}

Data Number(const Data& where, float value) {
    return where.NewScalar(fmt::format("{}", value));
}

void CopyIfGiven(const Data& from, std::string_view key, Data& to, const std::string& newKey) {
    if (const Data* value = from.Find(key)) to.Set(newKey, *value);
}

/// A picture is in the rig's folder unless its name has a folder of its own.
Data SlotOf(const Data& bone, const Data& rig) {
    Data displays = bone.NewList();
    for (const Data& picture : bone["show"].Items()) {
        const std::string& name = picture.AsString();
        // With `pictures` as "hero", "arm" becomes "hero/arm" while "props/hat" stays. `pictures`
        // is looked up only for names without a slash.
        const bool hasFolder = name.find('/') != std::string::npos;
        displays.Items().push_back(hasFolder ? picture : picture.NewScalar(rig["pictures"].AsString() + "/" + name));
    }
    Data slot = bone.NewMap();
    slot.Set("displays", std::move(displays));
    CopyIfGiven(bone, "display", slot, "displayIndex");
    CopyIfGiven(bone, "order", slot, "sortingOrder");
    CopyIfGiven(bone, "color", slot, "color");
    CopyIfGiven(bone, "material", slot, "material");
    return slot;
}

// Joints are points in one shared picture whose y grows downwards, while positions are relative to
// the parent with y upwards. A joint at (130, 150) under a parent at (100, 200) gets (30, 50).
// Without `at` a bone sits on its parent's joint, at (0, 0).
Data ObjectsOf(const Data& bones, Vec2 parentJoint, const Data& rig) {
    Data objects = bones.NewList();
    for (const Data& bone : bones.Items()) {
        bone.AllowOnly({"name", "at", "turn", "scale", "show", "display", "order", "color", "material", "children"});
        const Vec2 joint = bone.Find("at") ? bone["at"].AsVec2() : parentJoint;

        Data& object = objects.Items().emplace_back(bone.NewMap());
        object.Set("name", bone["name"]);
        object.Set("position",
                   bone.NewList({Number(bone, joint.x - parentJoint.x), Number(bone, parentJoint.y - joint.y)}));
        if (const Data* turn = bone.Find("turn")) object.Set("rotation", Number(*turn, -turn->AsFloat()));
        CopyIfGiven(bone, "scale", object, "scale");
        if (bone.Find("show")) object.Set("components", bone.NewMap()).Set("Slot", SlotOf(bone, rig));
        if (const Data* children = bone.Find("children")) object.Set("children", ObjectsOf(*children, joint, rig));
    }
    return objects;
}

}  // namespace

Data ExpandRig(const Data& where, const std::string& name) {
    const Data rig = ReadRig(where, name, {});

    Data armature = rig.NewMap();
    armature.Set("rootBone", rig.NewScalar(kRootBone));
    CopyIfGiven(rig, "animations", armature, "animations");
    Data animator = rig.NewMap();
    CopyIfGiven(rig, "clips", animator, "clips");
    CopyIfGiven(rig, "layers", animator, "layers");

    Data root = rig.NewMap();
    root.Set("name", rig.NewScalar(kRootBone));
    root.Set("children", ObjectsOf(rig["bones"], rig.Find("origin") ? rig["origin"].AsVec2() : Vec2(0), rig));

    Data object = where.NewMap();
    // Without a slash `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name;
    // "cast/cat" gives "cat".
    object.Set("name", where.NewScalar(name.substr(name.rfind('/') + 1)));
    Data& components = object.Set("components", rig.NewMap());
    // The armature comes first, because it tells the animator what to start with.
    components.Set("Armature", std::move(armature));
    components.Set("Animator", std::move(animator));
    // Added last: a new entry may move the others in memory, and `components` refers to one of
    // them.
    object.Set("children", rig.NewList({std::move(root)}));
    return object;
}

}  // namespace pavolia
