/*
 * Applies the sorting layer at start; an empty layer name leaves the text unchanged.
 */
#include "game/core/MeshText.h"

#include "engine/core/GameObject.h"

void MeshText::UpdateSortingLayer()
{
    if (layerName.empty()) {
        return;
    }
    text = GetComponent<engine::TextMesh>();
    if (text) {
        text->sortingLayerName = layerName;
        text->sortingOrder = 20;
    }
}
