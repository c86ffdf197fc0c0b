#pragma once

#include <string_view>

namespace engine {

// A linked GLSL program; needs the GL context current for its whole life. Compile and link
// errors throw std::runtime_error with the driver's log.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned Id() const { return id_; }
    void Use() const;
    // -1 when the program has no such active uniform (GL then ignores the writes).
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

}  // namespace engine
