/*
 * Wraps a species' model in a node: the constructor gets the file from `modelOf`, then scales,
 * turns and animates the child it loads, so the outer node's own transform stays free for whoever
 * places it.
 */
#include "GameShark/GS3dNode.h"

#include "velk/Exception.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGS3dNode {
/// By species.
constexpr const char* kModels[GS3dNode::kSpeciesCount] = {
    "yanzi_hd_zhongjiang_temp.c3b",    "gezi_hd_zhongjiang_temp.c3b",  "kongque_hd_zhongjiang_temp.c3b",
    "laoying_hd_zhongjiang_temp.c3b",  "tuzi_hd_zhongjiang_temp.c3b",  "houzi_hd_zhongjiang_temp.c3b",
    "xiongmao_hd_zhongjiang_temp.c3b", "shizi_hd_zhongjiang_temp.c3b", "yinsha_hd_zhongjiang_temp.c3b",
    "jinsha_hd_zhongjiang_temp.c3b",
};
constexpr float kModelScale = 40;
constexpr float kRestSeconds = 3;
} // namespace SrcGS3dNode

using namespace SrcGS3dNode;

const char* GS3dNode::modelOf(int species)
{
    // The cast turns a negative species into a huge number, so this one comparison rejects both -1
    // and 10.
    if (size_t(species) >= std::size(kModels))
        throw velk::Exception("error 3d file");
    return kModels[species];
}

GS3dNode::GS3dNode(int species, engine::CameraMask cameraMask, float rotationY)
    : MyNode3D(cameraMask), mSpecies(species)
{
    auto* model = addChild(new velk::MyNode3D(modelOf(species), cameraMask));
    model->setScale(kModelScale);
    model->setRotation3D({0, rotationY, 0});
    // The delay keeps the sequence running three seconds past the clip's end.
    model->run(sequence(model->clip(), delay(kRestSeconds)));
}
