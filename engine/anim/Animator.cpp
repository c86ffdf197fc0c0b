#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame deltas are float sums; a state of N frames' length should end on the Nth frame.
constexpr float kTimeTolerance = 1e-5f;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    if (HasState(state.name)) {
        Log::Warning("Animator: state '" + state.name + "' is already defined");
        return;
    }
    if (defaultState_.empty()) {
        defaultState_ = state.name;
    }
    states_.push_back(std::move(state));
}

void Animator::SetDefaultState(std::string_view name) {
    if (!HasState(name)) {
        Log::Warning("Animator: no state '" + std::string(name) + "' to make the default");
        return;
    }
    defaultState_ = std::string(name);
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    const auto found = std::find_if(states_.begin(), states_.end(),
                                    [name](const AnimatorState& state) { return state.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

void Animator::MapTrigger(std::string_view trigger, std::string_view state) {
    triggerStates_[StringToHash(trigger)] = std::string(state);
}

Animator::Parameter* Animator::Param(int hash) {
    const auto found = parameters_.find(hash);
    return found == parameters_.end() ? nullptr : &found->second;
}

const Animator::Parameter* Animator::Param(int hash) const {
    const auto found = parameters_.find(hash);
    return found == parameters_.end() ? nullptr : &found->second;
}

Animator::Parameter* Animator::ParamForSet(int hash, std::string_view name, AnimatorParameterType type) {
    auto [entry, added] = parameters_.try_emplace(hash, Parameter{std::string(name), type});
    Parameter& parameter = entry->second;
    if (parameter.name.empty()) {
        parameter.name = std::string(name);
    }
    if (!added && parameter.type != type) {
        const std::string label = parameter.name.empty() ? "#" + std::to_string(hash) : parameter.name;
        Log::Warning("Animator: parameter '" + label + "' is a " + TypeName(parameter.type) + ", not a " +
                     TypeName(type));
        return nullptr;
    }
    return &parameter;
}

template <class T>
void Animator::Store(int hash, std::string_view name, AnimatorParameterType type, T Parameter::*field,
                     T value) {
    if (Parameter* p = ParamForSet(hash, name, type)) {
        p->*field = value;
    }
}

template <class T>
T Animator::Load(int hash, AnimatorParameterType type, T Parameter::*field) const {
    const Parameter* p = Param(hash);
    return p && p->type == type ? p->*field : T{};
}

void Animator::SetFloat(std::string_view name, float value) {
    Store(StringToHash(name), name, AnimatorParameterType::Float, &Parameter::floatValue, value);
}

void Animator::SetFloat(int hash, float value) {
    Store(hash, {}, AnimatorParameterType::Float, &Parameter::floatValue, value);
}

float Animator::GetFloat(std::string_view name) const {
    return GetFloat(StringToHash(name));
}

float Animator::GetFloat(int hash) const {
    return Load(hash, AnimatorParameterType::Float, &Parameter::floatValue);
}

void Animator::SetInteger(std::string_view name, int value) {
    Store(StringToHash(name), name, AnimatorParameterType::Int, &Parameter::intValue, value);
}

void Animator::SetInteger(int hash, int value) {
    Store(hash, {}, AnimatorParameterType::Int, &Parameter::intValue, value);
}

int Animator::GetInteger(std::string_view name) const {
    return GetInteger(StringToHash(name));
}

int Animator::GetInteger(int hash) const {
    return Load(hash, AnimatorParameterType::Int, &Parameter::intValue);
}

void Animator::SetBool(std::string_view name, bool value) {
    Store(StringToHash(name), name, AnimatorParameterType::Bool, &Parameter::boolValue, value);
}

void Animator::SetBool(int hash, bool value) {
    Store(hash, {}, AnimatorParameterType::Bool, &Parameter::boolValue, value);
}

bool Animator::GetBool(std::string_view name) const {
    return GetBool(StringToHash(name));
}

bool Animator::GetBool(int hash) const {
    return Load(hash, AnimatorParameterType::Bool, &Parameter::boolValue);
}

void Animator::SetTrigger(std::string_view name) {
    SetTriggerByHash(StringToHash(name), name);
}

void Animator::SetTrigger(int hash) {
    SetTriggerByHash(hash, {});
}

void Animator::SetTriggerByHash(int hash, std::string_view name) {
    Parameter* trigger = ParamForSet(hash, name, AnimatorParameterType::Trigger);
    if (!trigger) {
        return;
    }
    std::string target;
    if (const auto mapped = triggerStates_.find(hash); mapped != triggerStates_.end()) {
        target = mapped->second;
    } else {
        const auto named = std::find_if(states_.begin(), states_.end(), [hash](const AnimatorState& state) {
            return StringToHash(state.name) == hash;
        });
        if (named != states_.end()) {
            target = named->name;
        }
    }
    if (target.empty()) {
        trigger->boolValue = true;  // nothing listens to it yet; it waits to be reset
        return;
    }
    if (!HasState(target)) {
        Log::Warning("Animator: trigger '" + trigger->name + "' leads to the missing state '" + target + "'");
        return;
    }
    trigger->boolValue = false;  // used by the transition
    EnsureEntered();
    Enter(target);
}

void Animator::ResetTrigger(std::string_view name) {
    ResetTrigger(StringToHash(name));
}

void Animator::ResetTrigger(int hash) {
    Parameter* p = Param(hash);
    if (p && p->type == AnimatorParameterType::Trigger) {
        p->boolValue = false;
    }
}

bool Animator::GetTrigger(std::string_view name) const {
    return Load(StringToHash(name), AnimatorParameterType::Trigger, &Parameter::boolValue);
}

bool Animator::HasParameter(std::string_view name) const {
    return Param(StringToHash(name)) != nullptr;
}

void Animator::Play(std::string_view stateName) {
    if (!HasState(stateName)) {
        Log::Warning("Animator: no state '" + std::string(stateName) + "' on '" + GetGameObject().Name() +
                     "'");
        return;
    }
    EnsureEntered();
    Enter(stateName);
}

void Animator::Enter(std::string_view name) {
    // Callbacks may add states or change state themselves, so nothing from states_ is held
    // across them.
    if (const AnimatorState* leaving = FindState(current_); leaving && leaving->onExit) {
        const auto onExit = leaving->onExit;
        onExit();
    }
    current_ = std::string(name);
    stateTime_ = 0.f;
    if (const AnimatorState* entering = FindState(current_); entering && entering->onEnter) {
        const auto onEnter = entering->onEnter;
        onEnter();
    }
}

void Animator::EnsureEntered() {
    if (current_.empty() && !defaultState_.empty()) {
        Enter(defaultState_);
    }
}

std::string Animator::CurrentStateName(int layer) const {
    return layer == 0 ? current_ : std::string();
}

bool Animator::IsCurrentState(std::string_view name) const {
    return !current_.empty() && current_ == name;
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = FindState(current_);
    if (!state) {
        return 0.f;
    }
    if (state->length <= 0.f) {
        return 1.f;
    }
    const float normalized = stateTime_ / state->length;
    return state->loop ? normalized : std::min(normalized, 1.f);
}

bool Animator::IsPlaying(std::string_view stateName) const {
    const AnimatorState* state = FindState(current_);
    return state && current_ == stateName && (state->loop || stateTime_ + kTimeTolerance < state->length);
}

void Animator::Start() {
    EnsureEntered();
}

void Animator::Update() {
    EnsureEntered();
    const AnimatorState* state = FindState(current_);
    if (!state) {
        return;
    }
    float rate = speed_;
    if (!state->speedParameter.empty()) {
        rate *= GetFloat(state->speedParameter);
    }
    stateTime_ += Time::DeltaTime() * rate;
    if (state->loop || stateTime_ + kTimeTolerance < state->length) {
        return;
    }
    if (current_ != defaultState_ && !defaultState_.empty()) {
        Enter(defaultState_);
    } else {
        stateTime_ = state->length;
    }
}

}  // namespace engine
