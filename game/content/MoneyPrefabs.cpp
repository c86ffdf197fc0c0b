/*
 * Paints one texture sheet for bills and one for coins, then registers a prefab for each kind that
 * draws a simple mesh with its sheet. Register ties the steps together: Sheet makes the pixels,
 * SheetMaterial refers to them by texture name, and Build puts the shared mesh and material on
 * every new piece. Each piece also carries a TextureByOffset that points at its renderer.
 */
#include "game/content/MoneyPrefabs.h"

#include <array>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/TextureRegistry.h"
#include "game/utility/TextureByOffset.h"

namespace {

using Colour = glm::u8vec4;

// Pixels per cell side, so the bill sheet is 128 x 64 and the coin sheet 96 x 64.
constexpr int kCell = 32;

// A sheet of `columns` x 2 cells, the upper row first, each a flat colour with a darker frame.
engine::RgbaImage Sheet(int columns, const std::array<Colour, 8>& cells) {
    engine::RgbaImage image(columns * kCell, 2 * kCell);
    for (int y = 0; y < 2 * kCell; ++y) {
        for (int x = 0; x < columns * kCell; ++x) {
            // Cells are read row by row: with 3 columns, pixel (40, 35) gives 1 * 3 + 1 = cell 4.
            // Two rows of 4 columns use up the array, so more columns would read past its end.
            // With 3 columns the last two entries are unused.
            const Colour colour = cells[static_cast<std::size_t>((y / kCell) * columns + x / kCell)];
            const int cx = x % kCell;
            const int cy = y % kCell;
            const bool frame = cx < 3 || cy < 3 || cx >= kCell - 3 || cy >= kCell - 3;
            // The frame is 3 pixels wide at three fifths of the colour, so 120, 170, 120 becomes
            // 72, 102, 72. The products are computed as int, so they cannot overflow a byte.
            image.Set(x, y,
                      frame ? Colour(colour.r * 3 / 5, colour.g * 3 / 5, colour.b * 3 / 5, 255) : colour);
        }
    }
    return image;
}

// $1 $2 $5 $10 / $20 $50 $100 and a spare cell.
constexpr std::array<Colour, 8> kBills{Colour{120, 170, 120, 255}, Colour{70, 170, 170, 255},
                                       Colour{150, 110, 200, 255}, Colour{235, 150, 60, 255},
                                       Colour{40, 150, 70, 255},   Colour{220, 100, 150, 255},
                                       Colour{70, 120, 220, 255},  Colour{200, 200, 200, 255}};
// 1c 5c 10c / 25c 50c and a spare cell.
constexpr std::array<Colour, 8> kCoins{Colour{190, 110, 60, 255},  Colour{200, 200, 205, 255},
                                       Colour{225, 225, 232, 255}, Colour{175, 178, 185, 255},
                                       Colour{226, 177, 60, 255},  Colour{150, 150, 150, 255}};

// The key doubles as the object's name. The renderer is added first because TextureByOffset needs
// a pointer to it.
engine::GameObject* Build(const char* key, const std::shared_ptr<const engine::Mesh>& mesh,
                          const std::shared_ptr<engine::Material>& material, engine::Transform* parent) {
    auto* root = engine::GameObject::Create(key, parent);
    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    root->AddComponent<TextureByOffset>()->rend = renderer;
    return root;
}

// The material finds its sheet by name, so the name must match the one the texture is registered
// under.
std::shared_ptr<engine::Material> SheetMaterial(const char* name, const char* sheet) {
    auto material = engine::Material::Create(name);
    material->SetMainTexture(sheet);
    return material;
}

}  // namespace

namespace MoneyPrefabs {

void Register(engine::AssetCatalog& catalog, engine::TextureRegistry& textures) {
    textures.Register(kBillSheet, Sheet(4, kBills));
    textures.Register(kCoinSheet, Sheet(3, kCoins));
    // Every piece of a kind shares its mesh and material; the face is the renderer's own.
    catalog.RegisterPrefab(kBillKey,
                           [mesh = engine::Meshes::Box({0.16f, 0.004f, 0.07f}),
                            material = SheetMaterial("Money_Bill", kBillSheet)](engine::Transform* parent) {
                               // The mesh and material were made once, when the lambda was
                               // created, and live as long as it does; a spawn only adds an object
                               // and its components.
                               return Build(kBillKey, mesh, material, parent);
                           });
    catalog.RegisterPrefab(kCoinKey,
                           [mesh = engine::Meshes::Cylinder(0.016f, 0.004f, 20),
                            material = SheetMaterial("Money_Coin", kCoinSheet)](engine::Transform* parent) {
                               return Build(kCoinKey, mesh, material, parent);
                           });
}

}  // namespace MoneyPrefabs
