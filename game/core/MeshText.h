#pragma once
// Puts the world text on its object on a named sorting layer, in front (order 20).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

#include <string>

class MeshText : public engine::Component {
public:
    std::string layerName;
    engine::Ref<engine::TextMesh> text;

    void UpdateSortingLayer();

protected:
    void Start() override { UpdateSortingLayer(); }
};
