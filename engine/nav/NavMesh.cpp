#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cfloat>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavTileCache.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;

static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "polygon references are 32-bit");

// From `start` through `count` corners given as x, y, z triples.
float PolylineLength(const glm::vec3& start, const float* corners, int count) {
    float length = 0.f;
    glm::vec3 previous = start;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 corner(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    return length;
}

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Ref<T>& ref) { return !ref || ref.Get() == item; });
}

}  // namespace

void NavMesh::Deleters::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void NavMesh::Deleters::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}
void NavMesh::Deleters::operator()(dtQueryFilter* filter) const {
    delete filter;
}

NavMesh::NavMesh(FrameLoop& loop) : loop_(loop), filter_(new dtQueryFilter()) {
    filter_->setIncludeFlags(NavTileCache::kWalkFlag);
    pathScratch_.resize(kMaxPathPolys);
    cornerScratch_.resize(kMaxCorners * 3);
    stepHandler_ = loop_.AddHandler(FramePhase::PhysicsStep, [this] { Step(Time::FixedDeltaTime()); });
}

NavMesh::~NavMesh() {
    loop_.RemoveHandler(stepHandler_);
}

void NavMesh::SetSettings(const NavMeshSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

void NavMesh::SetBoxes(std::vector<NavBox> boxes) {
    boxes_ = std::move(boxes);
    dirty_ = true;
}

std::vector<NavBox> NavMesh::GatherBoxes() {
    std::vector<NavBox> boxes = boxes_;
    for (const Ref<NavMeshSource>& source : sources_) {
        if (source) {
            boxes.push_back(source->TakeBuiltBox());
        }
    }
    return boxes;
}

bool NavMesh::Build() {
    const std::vector<NavBox> boxes = GatherBoxes();
    dirty_ = false;
    DetachFromMesh();
    tiles_ = NavTileCache::Build(boxes, settings_);
    ++version_;
    if (!tiles_) {
        return false;
    }
    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    if (!query_ || dtStatusFailed(query_->init(&tiles_->Mesh(), kQueryNodes)) || !crowd_ ||
        !crowd_->init(settings_.maxAgents, settings_.maxAgentRadius, &tiles_->Mesh())) {
        Log::Error("NavMesh: could not set up queries and the crowd");
        Clear();
        return false;
    }
    crowd_->getEditableFilter(0)->setIncludeFlags(NavTileCache::kWalkFlag);
    // A walker on its way, far from its end, samples a coarser pattern in fewer rounds than the
    // default (22 velocities instead of 75): in a busy store the sampling was most of the frame.
    // Near the end or once held up it samples in full, which it needs to settle on its place and
    // to find its way past others standing about.
    dtObstacleAvoidanceParams cruising = *crowd_->getObstacleAvoidanceParams(kFullAvoidance);
    cruising.adaptiveDivs = 5;
    cruising.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(kCruisingAvoidance, &cruising);

    SyncObstacles();
    tiles_->Update();
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) {
            agent->JoinCrowd(*this);
        }
    }
    return true;
}

bool NavMesh::Rebuild() {
    if (dirty_) {
        Build();
    }
    ApplyCarving();
    return IsBuilt();
}

void NavMesh::Clear() {
    DetachFromMesh();
    if (tiles_) {
        tiles_.reset();
        ++version_;
    }
}

void NavMesh::DetachFromMesh() {
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) {
            agent->LeaveCrowd(*this);
        }
    }
    for (const Ref<NavMeshObstacle>& obstacle : obstacles_) {
        if (obstacle) {
            obstacle->ForgetCarve();
        }
    }
    crowd_.reset();
    query_.reset();
}

void NavMesh::Step(float dt) {
    if (settings_.autoRebuild && !dirty_) {
        dirty_ = std::any_of(sources_.begin(), sources_.end(), [](const Ref<NavMeshSource>& source) {
            return source && source->MovedSinceBuild();
        });
    }
    if (settings_.autoRebuild && dirty_) {
        Build();
    }
    if (!tiles_) {
        return;
    }
    ApplyCarving();
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        if (NavMeshAgent* agent = agents_[i].Get()) {
            agent->BeforeCrowdUpdate(*this);
        }
    }
    crowd_->update(dt, nullptr);
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        if (NavMeshAgent* agent = agents_[i].Get()) {
            agent->AfterCrowdUpdate(*this, dt);
        }
    }
}

void NavMesh::ApplyCarving() {
    if (!tiles_) {
        return;
    }
    SyncObstacles();
    if (tiles_->Update()) {
        OnMeshChanged();
    }
}

void NavMesh::SyncObstacles() {
    for (const Ref<NavMeshObstacle>& obstacle : obstacles_) {
        if (obstacle) {
            obstacle->SyncCarve(*this);
        }
    }
}

void NavMesh::OnMeshChanged() {
    ++version_;
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) {
            agent->OnMeshChanged(*this);
        }
    }
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
    agents_.emplace_back(&agent);
    if (tiles_) {
        agent.JoinCrowd(*this);
    }
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
    agent.LeaveCrowd(*this);
    EraseRef(agents_, &agent);
}

void NavMesh::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles_.emplace_back(&obstacle);
}

void NavMesh::RemoveObstacle(NavMeshObstacle& obstacle) {
    obstacle.ReleaseCarve(*this);
    EraseRef(obstacles_, &obstacle);
}

void NavMesh::AddSource(NavMeshSource& source) {
    sources_.emplace_back(&source);
    dirty_ = true;
}

void NavMesh::RemoveSource(NavMeshSource& source) {
    EraseRef(sources_, &source);
    dirty_ = true;
}

bool NavMesh::FindNearest(const glm::vec3& point, const glm::vec3& extents, unsigned int& ref,
                          glm::vec3& nearest) {
    ref = 0;
    if (!query_) {
        return false;
    }
    dtPolyRef found = 0;
    float position[3] = {point.x, point.y, point.z};
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &extents.x, filter_.get(), &found, position)) ||
        !found) {
        return false;
    }
    ref = found;
    nearest = glm::vec3(position[0], position[1], position[2]);
    return true;
}

bool NavMesh::IsValidPoly(unsigned int ref) const {
    return query_ && query_->isValidPolyRef(ref, filter_.get());
}

glm::vec3 NavMesh::MoveAlongSurface(unsigned int startRef, const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 result = from;
    int visited = 0;
    if (!query_ || dtStatusFailed(query_->moveAlongSurface(startRef, &from.x, &to.x, filter_.get(), &result.x,
                                                           pathScratch_.data(), &visited, kMaxPathPolys))) {
        return from;
    }
    return result;
}

NavPathStatus NavMesh::ClassifyEnd(bool reachedTargetPoly, const glm::vec3& requested,
                                   const glm::vec3& snapped) const {
    const glm::vec2 offset(requested.x - snapped.x, requested.z - snapped.z);
    const float tolerance = settings_.agentRadius + settings_.cellSize;
    return reachedTargetPoly && glm::dot(offset, offset) <= tolerance * tolerance ? NavPathStatus::Complete
                                                                                  : NavPathStatus::Partial;
}

NavMeshPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to) {
    NavMeshPath path;
    unsigned int startRef = 0;
    unsigned int endRef = 0;
    glm::vec3 start(0.f);
    glm::vec3 end(0.f);
    if (!FindNearest(from, settings_.queryExtents, startRef, start) ||
        !FindNearest(to, settings_.queryExtents, endRef, end)) {
        return path;
    }
    int polyCount = 0;
    const dtStatus status = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(),
                                             pathScratch_.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return path;
    }
    const dtPolyRef last = pathScratch_[static_cast<std::size_t>(polyCount - 1)];
    const bool reached = last == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (last != endRef) {
        // Stop at the reachable place nearest the target.
        query_->closestPointOnPoly(last, &to.x, &end.x, nullptr);
    }
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, pathScratch_.data(), polyCount,
                                                cornerScratch_.data(), nullptr, nullptr, &cornerCount,
                                                kMaxCorners))) {
        return path;
    }
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* c = &cornerScratch_[static_cast<std::size_t>(i) * 3];
        path.corners.emplace_back(c[0], c[1], c[2]);
    }
    path.status = ClassifyEnd(reached, to, end);
    return path;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) {
    unsigned int ref = 0;
    glm::vec3 nearest(0.f);
    if (maxDistance < 0.f || !FindNearest(point, glm::vec3(maxDistance), ref, nearest)) {
        return std::nullopt;
    }
    const float distance = glm::distance(point, nearest);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    NavMeshHit hit;
    hit.position = nearest;
    hit.distance = distance;
    hit.normal = glm::vec3(0.f, 1.f, 0.f);
    return hit;
}

std::optional<NavMeshHit> NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) {
    unsigned int startRef = 0;
    glm::vec3 start(0.f);
    if (!FindNearest(from, settings_.queryExtents, startRef, start)) {
        NavMeshHit hit;
        hit.position = from;
        return hit;
    }
    float t = 0.f;
    float normal[3] = {0.f, 0.f, 0.f};
    int visited = 0;
    if (dtStatusFailed(query_->raycast(startRef, &start.x, &to.x, filter_.get(), &t, normal,
                                       pathScratch_.data(), &visited, kMaxPathPolys))) {
        NavMeshHit hit;
        hit.position = start;
        return hit;
    }
    if (t == FLT_MAX) {
        return std::nullopt;
    }
    NavMeshHit hit;
    hit.position = start + (to - start) * t;
    // The ray runs over the surface, so the hit takes the height of the polygon it ended on.
    if (visited > 0) {
        float height = hit.position.y;
        if (dtStatusSucceed(query_->getPolyHeight(pathScratch_[static_cast<std::size_t>(visited - 1)],
                                                  &hit.position.x, &height))) {
            hit.position.y = height;
        }
    }
    hit.distance = glm::distance(start, hit.position);
    hit.normal = glm::vec3(normal[0], normal[1], normal[2]);
    return hit;
}

glm::vec3 NavMesh::MoveAgentTo(dtCrowdAgent& agent, const glm::vec3& position) {
    agent.corridor.movePosition(&position.x, query_.get(), filter_.get());
    const float* moved = agent.corridor.getPos();
    for (int i = 0; i < 3; ++i) {
        agent.npos[i] = moved[i];
    }
    return glm::vec3(moved[0], moved[1], moved[2]);
}

float NavMesh::RemainingPathLength(const dtCrowdAgent& agent) {
    const glm::vec3 position(agent.npos[0], agent.npos[1], agent.npos[2]);
    // The crowd's few steering corners do when they reach the end; else the whole corridor.
    if (agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        return PolylineLength(position, agent.cornerVerts, agent.ncorners);
    }
    const float* target = agent.corridor.getTarget();
    if (agent.ncorners == 0) {
        return glm::distance(position, glm::vec3(target[0], target[1], target[2]));
    }
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(agent.npos, target, agent.corridor.getPath(),
                                                agent.corridor.getPathCount(), cornerScratch_.data(), nullptr,
                                                nullptr, &cornerCount, kMaxCorners))) {
        return FLT_MAX;
    }
    return PolylineLength(position, cornerScratch_.data(), cornerCount);
}

}  // namespace engine
