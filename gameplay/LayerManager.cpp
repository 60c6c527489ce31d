// Resolves the layer table from the engine's layer names the first time any value is asked for.
#include "gameplay/LayerManager.h"

#include <optional>

#include "engine/physics/LayerMask.h"

namespace {

// Holds the layer numbers and masks behind LayerManager's static accessors. Resolve fills a whole
// table from the layer names, Storage owns the single copy, and Table fills it on first use before
// handing out a reference. Getters and setters both go through Table, so a value that was set
// stays in force until the storage is reset.
struct LayerTable {
    int ignoreRaycastMask;
    int environmentMask;
    int defaultMask;
    int groundMask;
    int keyMask;
    int groundObstacle;
    int ui;
    int surfaceColliderLayer;
    int nonCollidableLayer;
    int defaultLayer;
    int uiLayer;
    int characterLayer;
    int resultLayer;
    int inputLayer;
};

LayerTable Resolve() {
    using Engine::LayerMask;
    LayerTable table{};
    // A mask joins one bit per layer: if the three names were layers 2, 4 and 9, the result would
    // be 4 + 16 + 512 = 532.
    table.ignoreRaycastMask =
        LayerMask::GetMask(LayerManager::L_IGNORE_RAYCAST, LayerManager::L_WATER, LayerManager::L_NON_COLLIDABLE);
    table.environmentMask = LayerMask::GetMask(LayerManager::L_ENVIRONMENT, LayerManager::L_GROUND);
    table.defaultMask = LayerMask::GetMask(LayerManager::L_DEFAULT);
    table.groundMask = LayerMask::GetMask(LayerManager::L_GROUND);
    table.keyMask = LayerMask::GetMask(LayerManager::L_KEY);
    // This field and ui hold masks although their names do not say so; the index for the UI layer
    // is kept separately in uiLayer.
    table.groundObstacle = LayerMask::GetMask(LayerManager::L_GROUND_OBSTACLE);
    table.ui = LayerMask::GetMask(LayerManager::L_UI);
    // From here on the values are plain indexes, not bits: a layer numbered 5 gives 5 here but 32
    // as a mask. The two kinds cannot be swapped in a query.
    table.surfaceColliderLayer = LayerMask::NameToLayer(LayerManager::L_SURFACE_COLLIDER);
    table.nonCollidableLayer = LayerMask::NameToLayer(LayerManager::L_NON_COLLIDABLE);
    table.defaultLayer = LayerMask::NameToLayer(LayerManager::L_DEFAULT);
    table.uiLayer = LayerMask::NameToLayer(LayerManager::L_UI);
    table.characterLayer = LayerMask::NameToLayer(LayerManager::L_CHARACTER);
    table.resultLayer = LayerMask::NameToLayer(LayerManager::L_RESULT);
    table.inputLayer = LayerMask::NameToLayer(LayerManager::L_INPUT);
    return table;
}

// Main thread only, like every engine layer query.
std::optional<LayerTable>& Storage() {
    // A local static is created on the first call, so use during start-up does not depend on the
    // order in which globals are built. The empty optional marks a table not yet resolved, which a
    // zero mask could not do, since 0 is a valid result.
    static std::optional<LayerTable> table;
    return table;
}

// Returns a reference to the stored table, not a copy, because the setters write through it.
LayerTable& Table() {
    auto& table = Storage();
    if (!table) table = Resolve();
    return *table;
}

}  // namespace

int LayerManager::IgnoreRaycastMask() { return Table().ignoreRaycastMask; }
int LayerManager::EnvironmentMask() { return Table().environmentMask; }
int LayerManager::DefaultMask() { return Table().defaultMask; }
int LayerManager::GroundMask() { return Table().groundMask; }
int LayerManager::KeyMask() { return Table().keyMask; }
int LayerManager::GroundObstacle() { return Table().groundObstacle; }
int LayerManager::Ui() { return Table().ui; }
int LayerManager::SurfaceColliderLayer() { return Table().surfaceColliderLayer; }
int LayerManager::NonCollidableLayer() { return Table().nonCollidableLayer; }
int LayerManager::DefaultLayer() { return Table().defaultLayer; }
int LayerManager::UiLayer() { return Table().uiLayer; }
int LayerManager::CharacterLayer() { return Table().characterLayer; }
int LayerManager::ResultLayer() { return Table().resultLayer; }
int LayerManager::InputLayer() { return Table().inputLayer; }

// Going through Table resolves the names before the write. Writing first and resolving later would
// overwrite the new value.
void LayerManager::SetIgnoreRaycastMask(int value) { Table().ignoreRaycastMask = value; }
void LayerManager::SetEnvironmentMask(int value) { Table().environmentMask = value; }
void LayerManager::SetDefaultMask(int value) { Table().defaultMask = value; }
void LayerManager::SetGroundMask(int value) { Table().groundMask = value; }
void LayerManager::SetKeyMask(int value) { Table().keyMask = value; }
void LayerManager::SetGroundObstacle(int value) { Table().groundObstacle = value; }
void LayerManager::SetUi(int value) { Table().ui = value; }
void LayerManager::SetSurfaceColliderLayer(int value) { Table().surfaceColliderLayer = value; }
void LayerManager::SetNonCollidableLayer(int value) { Table().nonCollidableLayer = value; }
void LayerManager::SetDefaultLayer(int value) { Table().defaultLayer = value; }
void LayerManager::SetUiLayer(int value) { Table().uiLayer = value; }
void LayerManager::SetCharacterLayer(int value) { Table().characterLayer = value; }
void LayerManager::SetResultLayer(int value) { Table().resultLayer = value; }
void LayerManager::SetInputLayer(int value) { Table().inputLayer = value; }

// Uses Storage directly, since Table would resolve the names just to drop them. Values put in by
// the setters are lost as well.
void LayerManager::ResetForTests() { Storage().reset(); }
