/*
 * Binds the shared render templates to concrete tables; the template arguments carry the whole
 * difference, so the classes need no body. A table's Row type decides which shop messages a
 * renderer answers, and the member pointer which saved id it reads on enabling.
 */
#pragma once

#include "game/data/tables/DecorBanner.h"
#include "game/data/tables/DecorCeil.h"
#include "game/data/tables/DecorFloor.h"
#include "game/data/tables/DecorInWall.h"
#include "game/data/tables/DecorLed.h"
#include "game/data/tables/DecorOutWall.h"
#include "game/world/decoration/DecorRender.h"

// The six decoration renderers of the store, one a decoration table and saved choice.
class InnerWallRender : public DecorRender<DecorInWall, &StoreDecorSaveData::innerWallID> {};
class OuterWallRender : public DecorRender<DecorOutWall, &StoreDecorSaveData::outerWallID> {};
class CeilingWallRender : public DecorRender<DecorCeil, &StoreDecorSaveData::ceilingID> {};
class FloorWallRender : public DecorRender<DecorFloor, &StoreDecorSaveData::floorID> {};
class BannerRender : public DecorMeshRender<DecorBanner, &StoreDecorSaveData::bannerID> {};
class LedRender : public DecorMeshRender<DecorLed, &StoreDecorSaveData::ledID> {};
