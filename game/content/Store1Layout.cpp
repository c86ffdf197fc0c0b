/*
 * Holds the store scene's fixed positions, walking paths and camera views as constant tables, and
 * hands them out as read-only spans. The tables live as long as the program, so callers may keep
 * the spans, references and pointers they get. Order carries meaning in places: the last drop
 * point is the one for furniture, and the decoration views must form the tail of the view table.
 */
#include "game/content/Store1Layout.h"

#include <algorithm>
#include <array>

namespace {

using Place = Store1Layout::Place;
using Path = Store1Layout::Path;
using View = Store1Layout::View;

constexpr std::array kDropPoints{
    Place{"D0", {19.4f, 0.f, -0.9f}}, Place{"D1", {20.2f, 0.f, -0.9f}}, Place{"D2", {21.0f, 0.f, -0.9f}},
    Place{"D3", {21.8f, 0.f, -0.9f}}, Place{"F0", {20.6f, 0.f, -1.9f}},
};

// The two SP points mirror each other, 0.55 either side of x 16; Wait lies on that centre line,
// 0.8 nearer to z 0.
constexpr std::array kShelfPoints{
    Place{"SP0", {16.55f, 0.f, 4.95f}},
    Place{"SP1", {15.45f, 0.f, 4.95f}},
    Place{"Wait", {16.f, 0.f, 4.15f}},
};

// Places step back 0.9 along z from Q0, the one with the lowest z.
constexpr std::array kQueue{
    Place{"Q0", {12.5f, 0.f, 3.2f}, 180.f},
    Place{"Q1", {12.5f, 0.f, 4.1f}, 180.f},
    Place{"Q2", {12.5f, 0.f, 5.0f}, 180.f},
    Place{"Q3", {12.5f, 0.f, 5.9f}, 180.f},
};

constexpr std::array kStaffSpots{
    Place{"C0", {24.5f, 0.f, -1.f}, 180.f},
    Place{"C1", {26.f, 0.f, -1.f}, 180.f},
    Place{"C2", {27.5f, 0.f, -1.f}, 180.f},
};

constexpr std::array kPlaces{
    Store1Layout::PlayerSpawn,   Store1Layout::Door,
    Store1Layout::StartingShelf, Store1Layout::Counter0,
    Store1Layout::TrashBin,      Store1Layout::Banner,
    Store1Layout::DeliveryBay,   Store1Layout::CustomerTutPoint,
    Store1Layout::StaffManager,  Store1Layout::WalkerSpawnPoint,
};

// Path corners are given on the ground plane, with height fixed at 0.
constexpr glm::vec3 P(float x, float z) {
    return {x, 0.f, z};
}

// Runs from x -22 to x 54, dipping to z -3 to pass along the store's front.
constexpr std::array kR0{P(-22, 10), P(-10, 10), P(-10, -3), P(40, -3), P(40, 10), P(54, 10)};
// The opposite direction to kR0, shifted by 0.5 to 1 so that the two streams keep apart.
constexpr std::array kR1{P(54, 10.5f),  P(40.5f, 10.5f),  P(40.5f, -4),
                         P(-10.5f, -4), P(-10.5f, 10.5f), P(-22, 10.5f)};
constexpr std::array kR2{P(-22, 9.5f),    P(-9.5f, 9.5f), P(-9.5f, -3.5f),
                         P(39.5f, -3.5f), P(39.5f, 9.5f), P(54, 9.5f)};
constexpr std::array kR3{P(54, 11), P(41, 11), P(41, -4.4f), P(-11, -4.4f), P(-11, 11), P(-22, 11)};
// Starts partway down the first descent of kR0 and then shares its remaining corners; kR5 does the
// same with kR1.
constexpr std::array kR4{P(-10, 1), P(-10, -3), P(40, -3), P(40, 10), P(54, 10)};
constexpr std::array kR5{P(40.5f, 1), P(40.5f, -4), P(-10.5f, -4), P(-10.5f, 10.5f), P(-22, 10.5f)};
constexpr std::array kS0{P(-22, 9), P(-9, 9), P(-9, -4.7f), P(39, -4.7f), P(39, 9), P(54, 9)};
constexpr std::array kS1{P(54, 11.5f),  P(41.5f, 11.5f),  P(41.5f, -5),
                         P(-11.5f, -5), P(-11.5f, 11.5f), P(-22, 11.5f)};
// Starts inside the store at z 1.7, goes straight out and joins the end of kR0. kM1 leaves 1.2 to
// the side and joins the end of kR1, so the two part in opposite directions.
constexpr std::array kM0{P(16.6f, 1.7f), P(16.6f, -3), P(40, -3), P(40, 10), P(54, 10)};
constexpr std::array kM1{P(15.4f, 1.7f), P(15.4f, -4), P(-10.5f, -4), P(-10.5f, 10.5f), P(-22, 10.5f)};
// Leaves along x 16, midway between kM0 and kM1, then follows the same corners as kM0.
constexpr std::array kT{P(16, 2.3f), P(16, -3), P(40, -3), P(40, 10), P(54, 10)};

const std::array kRoamPaths{Path{"R0", kR0}, Path{"R1", kR1}, Path{"R2", kR2},
                            Path{"R3", kR3}, Path{"R4", kR4}, Path{"R5", kR5}};
const std::array kStreetPaths{Path{"S0", kS0}, Path{"S1", kS1}};
const std::array kMoveOutPaths{Path{"M0", kM0}, Path{"M1", kM1}};
const Path kTutorialPath{"T", kT};

// Each view gives a name, the eye position and the point looked at. New general views go before
// the decoration ones, with kFirstDecorView raised to match.
constexpr std::array kViews{
    View{"Spawn",
         Store1Layout::PlayerSpawn.position + glm::vec3(0.f, Store1Layout::EyeHeight, 0.f),
         {16.f, 1.2f, 9.f}},
    View{"Shelf", {16.f, Store1Layout::EyeHeight, 3.2f}, {16.f, 0.8f, 6.f}},
    View{"Counter", {12.5f, 1.95f, 1.2f}, {12.5f, 0.9f, 2.9f}},
    View{"Street", {16.f, 1.7f, -12.f}, {16.f, 2.6f, 0.f}},
    // The decoration shop's preview cameras, in the order of their categories.
    View{"DecorInnerWall", {21.2f, 2.1f, 0.8f}, {11.5f, 1.5f, 8.5f}},
    View{"DecorOuterWall", {20.f, 1.8f, -13.5f}, {20.f, 2.5f, 0.f}},
    View{"DecorCeiling", {16.f, 1.3f, 1.2f}, {16.f, 3.5f, 6.5f}},
    View{"DecorFloor", {16.f, 3.2f, 0.8f}, {16.f, 0.f, 5.5f}},
    View{"DecorNameBanner", {16.f, 2.2f, -5.f}, {16.f, 4.1f, -0.45f}},
};

// Counts the views ahead of the decoration ones: Spawn, Shelf, Counter and Street.
constexpr std::size_t kFirstDecorView = 4;

}  // namespace

std::span<const Place> Store1Layout::DropPoints() {
    return kDropPoints;
}

std::span<const Place> Store1Layout::StartingShelfCustomerPoints() {
    return kShelfPoints;
}

std::span<const Place> Store1Layout::Counter0Queue() {
    return kQueue;
}

std::span<const Place> Store1Layout::StaffSpots() {
    return kStaffSpots;
}

std::span<const Place> Store1Layout::Places() {
    return kPlaces;
}

std::span<const Path> Store1Layout::RoamPaths() {
    return kRoamPaths;
}

std::span<const Path> Store1Layout::StreetPaths() {
    return kStreetPaths;
}

std::span<const Path> Store1Layout::MoveOutPaths() {
    return kMoveOutPaths;
}

const Path& Store1Layout::TutorialPath() {
    return kTutorialPath;
}

std::span<const View> Store1Layout::Views() {
    return kViews;
}

// Skips the first four of nine views, leaving five, so index 0 here is DecorInnerWall.
std::span<const View> Store1Layout::DecorViews() {
    return std::span<const View>(kViews).subspan(kFirstDecorView);
}

// Matches the whole name, case included, and gives null for an unknown one. The pointer refers
// into the static table, so the caller must not free it.
const View* Store1Layout::FindView(std::string_view name) {
    const auto found =
        std::find_if(kViews.begin(), kViews.end(), [&](const View& view) { return view.name == name; });
    return found == kViews.end() ? nullptr : &*found;
}
