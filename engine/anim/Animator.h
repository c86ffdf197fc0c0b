#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// One state of an Animator: a clip stand-in with a length and a loop flag. A state that does not
// loop plays once and then hands over to the default state (the default state itself holds at
// its end). `speedParameter`, when set, names a float parameter that multiplies its speed.
struct AnimatorState {
    AnimatorState(std::string stateName, float lengthSeconds, bool loops = false)
        : name(std::move(stateName)), length(lengthSeconds), loop(loops) {}

    std::string name;
    float length = 1.f;
    bool loop = false;
    std::string speedParameter;
    std::function<void()> onEnter;
    std::function<void()> onExit;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter store and a small state machine in place of skeletal animation: parameters by name
// or by hash (StringToHash, stable across runs), named states with lengths, a default state,
// triggers that jump to a state and return to the default after it. Time is the scaled frame
// time times Speed(), advanced in Update.
//
// Transitions happen inside the call that asks for them (SetTrigger, Play), so a query right
// after sees the new state. The animator enters its default state in Start, or at the first
// Play/SetTrigger before that. Only layer 0 exists.
class Animator : public Component {
public:
    // 32-bit FNV-1a of the name.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    // The first state added becomes the default.
    void AddState(AnimatorState state);
    void SetDefaultState(std::string_view name);
    const std::string& DefaultState() const { return defaultState_; }
    bool HasState(std::string_view name) const;
    // A trigger that does not share its state's name. Without a mapping a trigger goes to the
    // state of its own name, and a trigger with neither just stays set (see GetTrigger).
    void MapTrigger(std::string_view trigger, std::string_view state);

    // Parameters come into being on first set; getting an unknown one gives 0 / false. Setting a
    // parameter with a value of another type logs a warning and changes nothing.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // True for a trigger that was set and has not been used by a transition or reset.
    bool GetTrigger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Starts the state from its beginning (also when it is the current one).
    void Play(std::string_view stateName);
    std::string CurrentStateName(int layer = 0) const;
    bool IsCurrentState(std::string_view name) const;
    // Time in the state over its length: rises past 1 while a looping state repeats, stops at 1
    // for one that does not.
    float NormalizedTime() const;
    // The state is current and not finished (a looping state never finishes).
    bool IsPlaying(std::string_view stateName) const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void Start() override;
    void Update() override;

private:
    struct Parameter {
        std::string name;  // empty while it has only been reached by hash
        AnimatorParameterType type;
        float floatValue = 0.f;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };

    Parameter* Param(int hash);
    const Parameter* Param(int hash) const;
    Parameter* ParamForSet(int hash, std::string_view name, AnimatorParameterType type);
    template <class T>
    void Store(int hash, std::string_view name, AnimatorParameterType type, T Parameter::*field, T value);
    template <class T>
    T Load(int hash, AnimatorParameterType type, T Parameter::*field) const;
    void SetTriggerByHash(int hash, std::string_view name);
    const AnimatorState* FindState(std::string_view name) const;
    void Enter(std::string_view name);
    void EnsureEntered();

    std::vector<AnimatorState> states_;
    std::map<int, Parameter> parameters_;
    std::map<int, std::string> triggerStates_;  // by trigger hash
    std::string defaultState_;
    std::string current_;
    float stateTime_ = 0.f;
    float speed_ = 1.f;
};

}  // namespace engine
