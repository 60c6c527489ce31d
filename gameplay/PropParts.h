// Pieces the gameplay templates are built from: lit prop materials and mesh children.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace PropParts {

// A material of the props' lit shader with these colours.
Engine::Ref<Engine::Material> LitMaterial(Engine::Color main, Engine::Color shadow, float shine = 0.25f);
// An empty child at a local position, on the parent's layer unless one is given.
Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                      Engine::Vector3 localPosition = Engine::Vector3::zero, int layer = -1);
// A child drawing mesh with material.
Engine::Ref<Engine::MeshRenderer> MeshChild(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                            Engine::Ref<Engine::Mesh> mesh, Engine::Ref<Engine::Material> material,
                                            Engine::Vector3 localPosition = Engine::Vector3::zero, int layer = -1);

}  // namespace PropParts
