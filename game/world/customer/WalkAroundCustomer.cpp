/*
 * Sends a browser straight to the shelves and then out; with no roam walk before it, MoveOut
 * starts from distance 0 and joins the path near its beginning.
 */
#include "game/world/customer/WalkAroundCustomer.h"

#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/customer/PathHolder.h"

void WalkAroundCustomer::Init() {
    PathHolder* paths = PathHolder::Instance();
    path = paths ? paths->GetRandomPathMoveOut() : nullptr;
    if (LoadLook()) {
        RunAction().Forget();
    }
}

engine::Task<void> WalkAroundCustomer::GoShopping() {
    Agent->ActiveAgent(true);
    co_await ShelfVisitor::GoShopping();
}

engine::Task<void> WalkAroundCustomer::RunAction() {
    co_await GoShopping();
    co_await MoveOut();
}
