#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

// The first store's layout: where its places are and what its marker objects are called. Metres;
// x east along the street, y up, z north into the store (the street lies at negative z). Points
// on the floor have y 0; yaw is in degrees about +y, 0 facing +z.
struct Store1Layout {
    // An axis-aligned box by its corners.
    struct Box {
        glm::vec3 min;
        glm::vec3 max;

        constexpr glm::vec3 Center() const { return (min + max) * 0.5f; }
        constexpr glm::vec3 Size() const { return max - min; }
        constexpr bool Contains(const glm::vec3& point) const {
            return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
                   point.z >= min.z && point.z <= max.z;
        }
    };
    // A place later code fills: its marker's name, its pose on the floor and its facing.
    struct Place {
        std::string_view name;
        glm::vec3 position;
        float yaw = 0.f;
    };
    // A camera view by name, for looking at the store before the player's own camera exists.
    struct View {
        std::string_view name;
        glm::vec3 eye;
        glm::vec3 lookAt;
    };
    // A walker's path: the corners of a polyline on the floor.
    struct Path {
        std::string_view name;
        std::span<const glm::vec3> points;
    };

    static constexpr float EyeHeight = 1.6f;
    static constexpr float CeilingHeight = 3.5f;

    // The building's interior inside its outer walls, floor to ceiling.
    static constexpr Box Interior{{10.f, 0.f, 0.f}, {30.f, CeilingHeight, 16.f}};
    // Room A, open from the start; the expansion walls close the rest of the interior.
    static constexpr Box RoomA{{10.f, 0.f, 0.f}, {22.f, CeilingHeight, 10.f}};
    // Room B, behind the first expansion wall.
    static constexpr Box RoomB{{22.3f, 0.f, 0.f}, {30.f, CeilingHeight, 10.f}};
    // Rooms C and D, behind the second and third expansion walls.
    static constexpr Box RoomC{{10.f, 0.f, 10.3f}, {22.f, CeilingHeight, 16.f}};
    static constexpr Box RoomD{{22.3f, 0.f, 10.3f}, {30.f, CeilingHeight, 16.f}};
    // The gap in the facade, the only way in.
    static constexpr Box DoorGap{{14.5f, 0.f, -0.3f}, {17.5f, 2.6f, 0.f}};
    // Walkable for agents outside: the sidewalk in front of the door.
    static constexpr Box NavApron{{13.5f, -0.2f, -5.3f}, {18.5f, 0.f, 0.f}};
    static constexpr Box NavInterior{{10.f, -0.2f, 0.f}, {30.f, 0.f, 16.f}};
    // Where walkers decide to turn in.
    static constexpr Box EntranceTrigger{{15.f, 0.f, -4.8f}, {17.f, 2.f, -2.4f}};
    // The painted delivery bay on the sidewalk; nothing stands above it.
    static constexpr Box DeliveryBayArea{{18.9f, 0.f, -2.3f}, {22.3f, 8.f, -0.3f}};
    // The checkout counter at its longest (after every counter licence).
    static constexpr Box CounterLongest{{10.f, 0.f, 1.6f}, {13.5f, 0.95f, 2.4f}};

    static constexpr glm::vec3 DoorCenter{16.f, 0.f, -0.15f};
    // Walkers appear here, inside a closed neighbour building, and jump onto their paths.
    static constexpr glm::vec3 WalkerSpawn{0.f, 0.f, 0.f};

    static constexpr Place PlayerSpawn{"PlayerSpawn", {16.f, 0.f, 1.5f}, 0.f};
    static constexpr Place Door{"Door", DoorCenter, 180.f};
    static constexpr Place StartingShelf{"StartingShelfPlace", {16.f, 0.f, 6.f}, 180.f};
    // The starting shelf's footprint (x by z) and height; its front faces the door.
    static constexpr glm::vec3 StartingShelfSize{2.f, 2.f, 1.f};
    static constexpr Place Counter0{"CounterPlace0", {12.5f, 0.f, 2.f}, 0.f};
    static constexpr Place TrashBin{"TrashBinPlace", {14.f, 0.f, 2.f}, 0.f};
    static constexpr Place Banner{"BannerPlace", {13.f, 0.f, -0.8f}, 180.f};
    static constexpr Place DeliveryBay{"DeliveryBay", {20.6f, 0.f, -1.3f}, 0.f};
    static constexpr Place CustomerTutPoint{"customerTutPoint", {18.3f, 0.f, 1.0f}, 0.f};
    static constexpr Place StaffManager{"StaffManagerPlace", {26.f, 0.f, -1.f}, 180.f};
    static constexpr Place WalkerSpawnPoint{"WalkerSpawn", WalkerSpawn, 0.f};

    // Places under the delivery bay, in the order deliveries use them: four goods drop points,
    // then the furniture drop point.
    static std::span<const Place> DropPoints();
    // The starting shelf's two customer standing points, then its waiting point.
    static std::span<const Place> StartingShelfCustomerPoints();
    // Counter 0's queue, front place first.
    static std::span<const Place> Counter0Queue();
    // Where hiring candidates wait on the sidewalk.
    static std::span<const Place> StaffSpots();
    // Every place above that gets a marker object, for finding them all.
    static std::span<const Place> Places();

    // Normal roam paths, then the two near ones (which start at the alley mouths).
    static std::span<const Path> RoamPaths();
    // First and last index of the near paths among RoamPaths().
    static constexpr int NearRoamFirst = 4;
    static constexpr int NearRoamLast = 5;
    static std::span<const Path> StreetPaths();
    static std::span<const Path> MoveOutPaths();
    static const Path& TutorialPath();

    // Named views for looking at the scene; the first is the player's from the spawn.
    static std::span<const View> Views();
    static const View* FindView(std::string_view name);
    // The views of the decoration shop's preview cameras (part of Views()), indexed by
    // DecorTypeEnum.
    static std::span<const View> DecorViews();
    // The prefix of a view marker's name, before the view's own name.
    static constexpr std::string_view ViewMarkerPrefix = "View_";
};
