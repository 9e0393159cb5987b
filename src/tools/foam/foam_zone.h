// What every tool that lays foam has: a zone of points, and the blob that sits on each point it has passed.
#pragma once

#include <map>

#include "engine/scene/template.h"
#include "tools/paint/scribble_check_data.h"

namespace pavolia {

class AudioClip;

class FoamZone {
public:
    int foamCount() const { return static_cast<int>(foamsDictionary.size()); }

    /// Lays a blob on each free point that is nearer than the grid's spacing.
    virtual void AddFoam(Vec3 worldPos);
    /// `radius` is in the container's units.
    virtual void RemoveFoam(Vec3 worldPos, float radius);
    /// Shrinks it away.
    void RemoveFoarmAnim(Ref<SceneObject> foam);

    CheckDataField checkData;
    Shared<Template> foamTemplate;
    /// The parent of the blobs, in whose space the points lie.
    Ref<SceneObject> foamAddContainer;
    float addFoamCompleteRate = 0.95f;
    float randomOffset = 0.25f;
    float randomScale = 0.5f;
    /// Where both are given, the clip plays.
    Shared<AudioClip> addFoamSound, removeFoamSound;
    std::string addFoamSoundPath, removeFoamSoundPath;

protected:
    ~FoamZone() = default;

    template <class Tool>
    static void DescribeZone(Type<Tool>& type) {
        type.Field("checkData", &FoamZone::checkData)
            .Field("foamTemplate", &FoamZone::foamTemplate)
            .Field("foamAddContainer", &FoamZone::foamAddContainer)
            .Field("addFoamCompleteRate", &FoamZone::addFoamCompleteRate)
            .Field("randomOffset", &FoamZone::randomOffset)
            .Field("randomScale", &FoamZone::randomScale)
            .Field("addFoamSoundPath", &FoamZone::addFoamSoundPath)
            .Field("removeFoamSoundPath", &FoamZone::removeFoamSoundPath);
    }

    /// Called after each blob; answers whether to lay more in this step.
    virtual bool OnFoamLaid() = 0;
    virtual bool Breathes() const { return false; }

    /// Forgets the blobs laid so far, which stay in the scene.
    void UseZone(Shared<ScribbleCheckData> data);
    void ForgetFoam() { foamsDictionary.clear(); }
    /// The share of the points that have a blob; 0 when there are none.
    float Coverage() const;

private:
    void LayBlob(Vec2 point);

    Shared<ScribbleCheckData> zone_;
    std::map<std::pair<float, float>, Ref<SceneObject>> foamsDictionary;
};

}  // namespace pavolia
