/*
 * Shows map objects as the view approaches and takes them out of the scene when it leaves. `Add`
 * files an object under the cell of its centre; `Refresh` then updates the near list and tries to
 * show what is on it. An object whose image is not loaded stays on the list without a sprite, and
 * the finished load tries again through `LoadedTexture2`. The near list and the `isNear` flags
 * must agree, since the flag prevents double entries.
 */
#include "Scene/Map/ObjectStreamer.h"

#include "Engine/Render/TextureCache.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Map/SpriteEx.h"

namespace {

constexpr int kTilesPerCell = 8;
/// An object that was never shown counts as at least this large, which gives its image time to load.
constexpr float kPendingBoxSize = 256;

Size PendingBox(Size picture) {
    return {std::max(picture.width, kPendingBoxSize), std::max(picture.height, kPendingBoxSize)};
}

}  // namespace

// The extra cell covers a remainder and guarantees at least one cell per axis: 20 tiles give 20 /
// 8 + 1 = 3 columns.
ObjectStreamer::ObjectStreamer(const Engine::TmxMap& map)
    : m_Tilesets(map.tilesets),
      m_TileSize(map.tileWidth, map.tileHeight),
      m_CellColumns(map.width / kTilesPerCell + 1),
      m_CellRows(map.height / kTilesPerCell + 1),
      m_Cells(static_cast<size_t>(m_CellColumns) * m_CellRows) {}

ObjectStreamer::~ObjectStreamer() {
    for (const auto& [image, request] : m_Requests) {
        // A load may finish after this object is gone. Clearing the pointer makes its completion
        // do nothing.
        if (const auto outstanding = request.lock()) outstanding->streamer = nullptr;
    }
}

void ObjectStreamer::Add(size_t tileset, uint32_t gid, Point corner, Node* parent, int z, uint8_t opacity) {
    const Size picture = m_Tilesets[tileset].tileSize;
    const Point center = corner + Point{picture.width / 2, picture.height / 2};
    m_Objects.push_back({tileset, gid, center, z, opacity, parent});
    // The cells keep pointers into `m_Objects`, which stay valid because a deque does not move its
    // elements when it grows at the end.
    m_Cells[CellRow(center.y) * m_CellColumns + CellColumn(center.x)].push_back(&m_Objects.back());
    m_Reach = std::max({m_Reach, PendingBox(picture).width / 2, PendingBox(picture).height / 2});
}

void ObjectStreamer::Refresh(const Rect& view, bool sync) {
    // Dropping comes first because it renews the flags that the collecting step uses to skip
    // objects already listed.
    DropFarObjects(view);
    CollectNearObjects(view);
    for (stLayerValue* value : m_Near) CreatePendingLayers(*value, sync);
}

int ObjectStreamer::CellColumn(float x) const {
    // Centres off the map go into the border cells. Searches are clamped in the same way, so they
    // still find them.
    return std::clamp(TruncateToInt(x / (m_TileSize.width * kTilesPerCell)), 0, m_CellColumns - 1);
}

int ObjectStreamer::CellRow(float y) const {
    return std::clamp(TruncateToInt(y / (m_TileSize.height * kTilesPerCell)), 0, m_CellRows - 1);
}

bool ObjectStreamer::IsNear(const stLayerValue& value, const Rect& view) const {
    const Size picture = m_Tilesets[value.tileset].tileSize;
    // A picture of 100 by 300 without a sprite counts as 256 by 300, so it is near up to 128 + 64
    // = 192 pixels sideways from its centre.
    const Size box = value.sprite ? picture : PendingBox(picture);
    const Point reach{box.width / 2 + kViewMargin, box.height / 2 + kViewMargin};
    return view.Intersects({value.center - reach, Size{reach.x * 2, reach.y * 2}});
}

// A far object also leaves its parent, so that sorting and drawing do not slow down as the map is explored.
void ObjectStreamer::DropFarObjects(const Rect& view) {
    for (stLayerValue* value : m_Near) {
        value->isNear = IsNear(*value, view);
        if (value->isNear || !value->sprite) continue;
        value->sprite->setVisibleSync(false, false);
        // `value->sprite` still holds the sprite, so an object that comes near again needs no new
        // one.
        value->sprite->RemoveFromParent();
    }
    std::erase_if(m_Near, [](const stLayerValue* value) { return !value->isNear; });
}

void ObjectStreamer::CollectNearObjects(const Rect& view) {
    // Cells know only centres. The search is widened by the largest half box, or a big object
    // centred outside the view would be missed.
    const float reach = m_Reach + kViewMargin;
    for (int row = CellRow(view.MinY() - reach); row <= CellRow(view.MaxY() + reach); ++row) {
        for (int col = CellColumn(view.MinX() - reach); col <= CellColumn(view.MaxX() + reach); ++col) {
            for (stLayerValue* value : m_Cells[row * m_CellColumns + col]) {
                if (value->isNear || !IsNear(*value, view)) continue;
                value->isNear = true;
                m_Near.push_back(value);
            }
        }
    }
}

void ObjectStreamer::CreatePendingLayers(stLayerValue& value, bool sync) {
    // `Refresh` comes here for the whole near list, so a shown sprite must not be added to its
    // parent again.
    if (value.sprite && value.sprite->IsVisible()) return;

    const std::string& image = m_Tilesets[value.tileset].image;
    Engine::TextureCache& cache = Engine::TextureCache::Instance();
    const Texture* texture = sync ? cache.Load(image) : cache.Find(image);
    // The object stays on the near list, so a later refresh tries again, even after a failed load.
    if (!texture) {
        if (!sync) RequestImage(image);
        return;
    }
    if (!value.sprite) CreateObjectLayers(value, texture->PixelSize());
    value.sprite->setVisibleSync(true, sync);
    value.parent->AddChild(value.sprite, value.z);
}

void ObjectStreamer::CreateObjectLayers(stLayerValue& value, Size imageSize) {
    Engine::TmxTileset& tileset = m_Tilesets[value.tileset];
    // The picture's size is known only once the texture is there, and it is stored before `RectOf`
    // is asked for the part to show.
    tileset.imageSize = imageSize;
    value.sprite = Make<SpriteEx>(tileset.image, tileset.RectOf(value.gid));
    value.sprite->SetPosition(value.center);
    value.sprite->SetFlippedX(value.gid & Engine::kTmxFlipHorizontal);
    value.sprite->SetOpacity(value.opacity);
}

void ObjectStreamer::RequestImage(const std::string& image) {
    std::weak_ptr<LoadRequest>& outstanding = m_Requests[image];
    // One running load serves all objects that share the image. A new entry is empty and counts as
    // expired.
    if (!outstanding.expired()) return;

    auto request = std::make_shared<LoadRequest>(LoadRequest{this});
    outstanding = request;
    // The completion's copy of `request` is what keeps it alive; `m_Requests` only observes it.
    Engine::TextureCache::Instance().LoadAsync(image, [request, image](Texture* texture) {
        if (texture && request->streamer) request->streamer->LoadedTexture2(image);
    });
}

void ObjectStreamer::LoadedTexture2(const std::string& image) {
    // Objects that left the near list during the load are passed over and get their sprite when
    // they return.
    for (stLayerValue* value : m_Near) {
        if (m_Tilesets[value->tileset].image == image) CreatePendingLayers(*value, false);
    }
}
