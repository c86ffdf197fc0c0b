#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Compiled once per variant: with INSTANCED defined for batches, where the model matrix, normal
// matrix, colour and texture transform come per instance from the instance buffer; LIT and TEXTURED
// choose the shading and LIGHTS the number of lights. Software GL runs both sides of a branch for
// every fragment and fetches a uniform array's element per fragment when its index varies, so
// uniform switches and a light loop of uniform length would make every fragment pay for the texture
// fetch and the lights it does not use.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef INSTANCED
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iMainTexST;
flat out vec4 vColor;
#define uModel iModel
#define uNormalMatrix iNormalMatrix
#define uMainTexST iMainTexST
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
#endif
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
#ifdef INSTANCED
    vColor = iColor;
#endif
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kSurfaceFragment = R"(
const int kMaxLights = 4;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
#ifdef INSTANCED
flat in vec4 vColor;
#define uColor vColor
#else
uniform vec4 uColor;
#endif
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uLightDirections[kMaxLights];
uniform vec3 uLightColors[kMaxLights];
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = uColor * texture(uTexture, vUv);
#else
    vec4 base = uColor;
#endif
#ifndef LIT
    fragColor = base;
#else
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 diffuse = uAmbient;
    vec3 specular = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = -uLightDirections[i];
        float lambert = max(dot(n, toLight), 0.0);
        diffuse += uLightColors[i] * lambert;
        // pow(x, 32) by squaring, and no branch: both are costly per fragment in software GL.
        float highlight = max(dot(n, normalize(toLight + toEye)), 0.0);
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        specular += uLightColors[i] * (0.12 * highlight * float(lambert > 0.0));
    }
    fragColor = vec4(base.rgb * diffuse + specular, base.a);
#endif
}
)";

// Back faces pushed out in clip space, so the rim keeps the same pixel width at any distance.
constexpr const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aOutlineNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uOffsetScale;
void main() {
    vec4 clip = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vec2 direction = (uViewProjection * vec4(normalize(uNormalMatrix * aOutlineNormal), 0.0)).xy;
    float length2 = dot(direction, direction);
    if (length2 > 1e-12) {
        clip.xy += direction * inversesqrt(length2) * uOffsetScale * clip.w;
    }
    gl_Position = clip;
}
)";

constexpr const char* kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

// The surface shaders' variants: batched or single, lit by `lights` lights or unlit, textured or
// plain.
struct SurfaceVariant {
    bool instanced;
    bool textured;
    int lights;  // -1 for unlit
};

std::string SurfaceSource(const char* body, const SurfaceVariant& variant) {
    std::string source = "#version 330 core\n";
    if (variant.instanced) {
        source += "#define INSTANCED\n";
    }
    if (variant.textured) {
        source += "#define TEXTURED\n";
    }
    if (variant.lights >= 0) {
        source += "#define LIT\n#define LIGHTS " + std::to_string(variant.lights) + "\n";
    }
    return source + body;
}

constexpr glm::vec4 kWhite(1.f);
constexpr glm::vec4 kDefaultOutlineColour(1.f);
constexpr int kFloatsPerVertex = 11;  // position, normal, uv, outline normal
constexpr std::uint64_t kSweepEveryFrames = 600;

// The whole framebuffer to black, before the camera clears its own rect.
void ClearFramebuffer(const glm::ivec2& framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
    mutable bool instanceDivisorsSet = false;  // set up the first time a batch draws it
    std::weak_ptr<const Mesh> mesh;
};

// What one opaque surface pass of a batch needs, as laid out in the instance buffer.
struct InstanceData {
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 colour;
    glm::vec4 textureST;
};
static_assert(sizeof(InstanceData) == 33 * sizeof(float), "the instance buffer is tightly packed");
constexpr GLuint kFirstInstanceLocation = 4;

// An opaque surface pass waiting for its batch: passes with the same mesh, shading and texture
// are drawn together.
struct QueuedSurface {
    const GpuMesh* gpu;
    std::uint64_t meshId;
    bool lit;
    std::string_view texture;
    std::uint32_t instance;  // into the frame's instance data
    float distance2;         // squared, camera to the bounds' centre
    bool occluder;           // its renderer declares occluder boxes
};

// Queued surfaces [first, end) of one mesh, shading and texture, nearest first.
struct SurfaceRun {
    std::size_t first;
    std::size_t end;
    float nearest2;
    bool occluder;  // any of them is an occluder's
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t revision = 0;
};

// Blended work, sorted after the opaque pass.
struct BlendedDraw {
    int sortingOrder;
    float distance;
    MeshRenderer* mesh;
    std::size_t materialIndex;
    SpriteRenderer* sprite;
};

void DeleteMesh(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
}

// The six planes of a view-projection's frustum, normals pointing inwards (unnormalised).
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    return {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

// Whether the mesh's bounding sphere under `model` reaches into the frustum.
bool InFrustum(const std::array<glm::vec4, 6>& planes, const Mesh& mesh, const glm::mat4& model) {
    const glm::vec3 centre(model * glm::vec4((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, 1.f));
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    const float radius = glm::length(mesh.BoundsMax() - mesh.BoundsMin()) * 0.5f * scale;
    for (const glm::vec4& plane : planes) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane))) {
            return false;
        }
    }
    return true;
}

glm::mat3 NormalMatrix(const glm::mat4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

// The face of an occluder box that the camera sees, as the five planes (normals inwards, normalised)
// bounding what it hides: behind the face and within the planes through the eye and its edges.
struct OccluderFace {
    std::array<glm::vec4, 5> planes;
    const MeshRenderer* owner;
};

float PlaneDistance(const glm::vec4& plane, const glm::vec3& point) {
    return glm::dot(glm::vec3(plane), point) + plane.w;
}

glm::vec4 PlaneThrough(const glm::vec3& normal, const glm::vec3& point) {
    const glm::vec3 n = glm::normalize(normal);
    return {n, -glm::dot(n, point)};
}

// The box's face turned most towards the eye; none for a flat box or an eye inside the box.
std::optional<OccluderFace> FacingFace(const OccluderBox& box, const glm::mat4& model, const glm::vec3& eye,
                                       const MeshRenderer* owner) {
    const glm::vec3 centre(model * glm::vec4(box.center, 1.f));
    const std::array<glm::vec3, 3> half{glm::vec3(model[0]) * box.size.x * 0.5f,
                                        glm::vec3(model[1]) * box.size.y * 0.5f,
                                        glm::vec3(model[2]) * box.size.z * 0.5f};
    for (const glm::vec3& axisHalf : half) {
        if (glm::length(axisHalf) < 1e-6f) {
            return std::nullopt;
        }
    }
    int axis = -1;
    float best = 0.f;
    float sign = 1.f;
    bool outside = false;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 normal = glm::normalize(half[static_cast<std::size_t>(i)]);
        const float reach = glm::length(half[static_cast<std::size_t>(i)]);
        const float along = glm::dot(eye - centre, normal);
        if (std::abs(along) <= reach) {
            continue;
        }
        outside = true;
        // The face's area as seen: its size times how squarely it faces the eye.
        const glm::vec3 faceCentre = centre + normal * (along > 0.f ? reach : -reach);
        const float area = glm::length(half[static_cast<std::size_t>((i + 1) % 3)]) *
                           glm::length(half[static_cast<std::size_t>((i + 2) % 3)]) *
                           std::abs(glm::dot(glm::normalize(eye - faceCentre), normal));
        if (area > best) {
            best = area;
            axis = i;
            sign = along > 0.f ? 1.f : -1.f;
        }
    }
    if (!outside || axis < 0) {
        return std::nullopt;
    }
    const glm::vec3 normal = glm::normalize(half[static_cast<std::size_t>(axis)]) * sign;
    const glm::vec3 faceCentre = centre + half[static_cast<std::size_t>(axis)] * sign;
    const glm::vec3 u = half[static_cast<std::size_t>((axis + 1) % 3)];
    const glm::vec3 v = half[static_cast<std::size_t>((axis + 2) % 3)];
    const std::array<glm::vec3, 4> corners{faceCentre + u + v, faceCentre - u + v, faceCentre - u - v,
                                           faceCentre + u - v};
    OccluderFace face{{}, owner};
    // Behind the face: on the side away from the eye.
    face.planes[0] = PlaneThrough(-normal, faceCentre);
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3& a = corners[i];
        const glm::vec3& b = corners[(i + 1) % 4];
        glm::vec4 plane = PlaneThrough(glm::cross(a - eye, b - eye), eye);
        if (PlaneDistance(plane, faceCentre) < 0.f) {
            plane = -plane;
        }
        face.planes[i + 1] = plane;
    }
    return face;
}

bool Hidden(const OccluderFace& face, const glm::vec3& centre, float radius) {
    for (const glm::vec4& plane : face.planes) {
        if (PlaneDistance(plane, centre) < radius) {
            return false;
        }
    }
    return true;
}

// The mesh's bounding sphere under `model`.
std::pair<glm::vec3, float> BoundingSphere(const Mesh& mesh, const glm::mat4& model) {
    const glm::vec3 centre(model * glm::vec4((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, 1.f));
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    return {centre, glm::length(mesh.BoundsMax() - mesh.BoundsMin()) * 0.5f * scale};
}

}  // namespace

struct SurfaceUniforms {
    GLint model, viewProjection, normalMatrix, mainTexST, color, texture, ambient, lightDirections,
        lightColors, cameraPosition;

    explicit SurfaceUniforms(const GlProgram& program)
        : model(program.Uniform("uModel")),
          viewProjection(program.Uniform("uViewProjection")),
          normalMatrix(program.Uniform("uNormalMatrix")),
          mainTexST(program.Uniform("uMainTexST")),
          color(program.Uniform("uColor")),
          texture(program.Uniform("uTexture")),
          ambient(program.Uniform("uAmbient")),
          lightDirections(program.Uniform("uLightDirections")),
          lightColors(program.Uniform("uLightColors")),
          cameraPosition(program.Uniform("uCameraPosition")) {}
};

// One variant of the surface shaders and where its uniforms are.
struct SurfaceProgram {
    GlProgram program;
    SurfaceUniforms uniforms{program};
    std::uint64_t viewSet = 0;  // the view whose camera and lights the uniforms hold

    explicit SurfaceProgram(const SurfaceVariant& variant)
        : program(SurfaceSource(kSurfaceVertex, variant), SurfaceSource(kSurfaceFragment, variant)) {}
};

struct GlRenderer::State {
    // By VariantSlot, compiled when first drawn with.
    std::array<std::unique_ptr<SurfaceProgram>, 4 * (kMaxLights + 2)> surfaces;
    GlProgram outline{kOutlineVertex, kOutlineFragment};

    struct {
        GLint model, viewProjection, normalMatrix, offsetScale, color;
    } ou{};

    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::map<std::string, GpuTexture, std::less<>> textures;
    std::vector<BlendedDraw> blended;
    std::vector<std::uint8_t> uploadScratch;
    std::shared_ptr<const Mesh> spriteQuad = Meshes::Primitive(PrimitiveType::Quad);

    // Per-frame view.
    glm::mat4 viewProjection{1.f};
    glm::vec3 cameraPosition{0.f};
    float aspect = 1.f;
    GLuint currentProgram = 0;
    std::uint64_t view = 0;
    glm::vec3 ambient{0.f};
    int lightCount = 0;
    std::array<glm::vec3, kMaxLights> lightDirections{};
    std::array<glm::vec3, kMaxLights> lightColours{};
    GLuint boundTexture = 0;
    bool boundTextureIsWhite = true;
    bool reportedGlError = false;

    bool instancing = true;
    GLuint instanceBuffer = 0;
    std::vector<InstanceData> instances;
    std::vector<InstanceData> sortedInstances;
    std::vector<QueuedSurface> queued;
    std::vector<SurfaceRun> runs;
    std::vector<OccluderFace> occluders;

    State() {
        glGenBuffers(1, &instanceBuffer);
        ou.model = outline.Uniform("uModel");
        ou.viewProjection = outline.Uniform("uViewProjection");
        ou.normalMatrix = outline.Uniform("uNormalMatrix");
        ou.offsetScale = outline.Uniform("uOffsetScale");
        ou.color = outline.Uniform("uColor");
    }

    ~State() {
        glDeleteBuffers(1, &instanceBuffer);
        for (auto& [id, gpu] : meshes) {
            DeleteMesh(gpu);
        }
        for (auto& [key, texture] : textures) {
            glDeleteTextures(1, &texture.id);
        }
    }

    static std::size_t VariantSlot(const SurfaceVariant& variant) {
        return static_cast<std::size_t>(variant.lights + 1) * 4 + (variant.instanced ? 2u : 0u) +
               (variant.textured ? 1u : 0u);
    }

    // The variant for a draw with the bound texture under this view's lights, in use, its view
    // uniforms set.
    const SurfaceUniforms& UseSurface(bool instanced, bool lit) {
        const SurfaceVariant variant{instanced, !boundTextureIsWhite, lit ? lightCount : -1};
        std::unique_ptr<SurfaceProgram>& slot = surfaces[VariantSlot(variant)];
        if (!slot) {
            slot = std::make_unique<SurfaceProgram>(variant);
        }
        Use(slot->program);
        if (slot->viewSet != view) {
            slot->viewSet = view;
            SetSurfaceViewUniforms(slot->uniforms);
        }
        return slot->uniforms;
    }

    void Use(const GlProgram& program) {
        if (currentProgram != program.Id()) {
            program.Use();
            currentProgram = program.Id();
        }
    }

    const GpuMesh& MeshBuffers(const std::shared_ptr<const Mesh>& mesh) {
        GpuMesh& gpu = meshes[mesh->Id()];
        if (gpu.vao != 0) {
            return gpu;
        }
        std::vector<float> vertices;
        vertices.reserve(mesh->VertexCount() * kFloatsPerVertex);
        for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
            const glm::vec3& p = mesh->Positions()[i];
            const glm::vec3& n = mesh->Normals()[i];
            const glm::vec2& uv = mesh->Uvs()[i];
            const glm::vec3& o = mesh->OutlineNormals()[i];
            vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, o.x, o.y, o.z});
        }
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                     mesh->Indices().data(), GL_STATIC_DRAW);
        constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
        const std::array<std::pair<GLint, std::size_t>, 4> attributes{{{3, 0}, {3, 3}, {2, 6}, {3, 8}}};
        for (GLuint location = 0; location < attributes.size(); ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, attributes[location].first, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(attributes[location].second * sizeof(float)));
        }
        glBindVertexArray(0);
        gpu.indexCount = static_cast<GLsizei>(mesh->Indices().size());
        gpu.mesh = mesh;
        return gpu;
    }

    // GPU copies of meshes nobody holds any more.
    void SweepMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.mesh.expired()) {
                DeleteMesh(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    void BindTexture(TextureRegistry& registry, std::string_view key) {
        if (key.empty()) {
            key = "white";
        }
        boundTextureIsWhite = key == "white";
        const TextureRegistry::Entry& entry = registry.GetEntry(key);
        auto found = textures.find(key);
        if (found == textures.end()) {
            found = textures.emplace(std::string(key), GpuTexture{}).first;
        }
        GpuTexture& texture = found->second;
        if (texture.id == 0 || texture.revision != entry.revision) {
            Upload(texture, entry);
        }
        if (boundTexture != texture.id) {
            glBindTexture(GL_TEXTURE_2D, texture.id);
            boundTexture = texture.id;
        }
    }

    void Upload(GpuTexture& texture, const TextureRegistry::Entry& entry) {
        if (texture.id == 0) {
            glGenTextures(1, &texture.id);
        }
        texture.revision = entry.revision;
        const RgbaImage& image = entry.image;
        // Images are stored top row first; GL's t runs bottom to top.
        const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 4;
        uploadScratch.resize(image.ByteSize());
        for (int y = 0; y < image.Height(); ++y) {
            std::memcpy(uploadScratch.data() + static_cast<std::size_t>(y) * rowBytes,
                        image.Data() + static_cast<std::size_t>(image.Height() - 1 - y) * rowBytes, rowBytes);
        }
        glBindTexture(GL_TEXTURE_2D, texture.id);
        boundTexture = texture.id;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     uploadScratch.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    // The view's camera and lights, for the surface programs to take up when first used in it.
    void BeginView(const RenderWorld& world) {
        ++view;
        ambient = world.AmbientColor();
        lightDirections = {};
        lightColours = {};
        lightCount = static_cast<int>(std::min<std::size_t>(world.Lights().size(), kMaxLights));
        for (int i = 0; i < lightCount; ++i) {
            const Light& light = *world.Lights()[static_cast<std::size_t>(i)];
            lightDirections[static_cast<std::size_t>(i)] = light.Direction();
            lightColours[static_cast<std::size_t>(i)] = light.Color() * light.Intensity();
        }
        Use(outline);
        glUniformMatrix4fv(ou.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    }

    void SetSurfaceViewUniforms(const SurfaceUniforms& u) const {
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(u.ambient, 1, glm::value_ptr(ambient));
        glUniform3fv(u.cameraPosition, 1, glm::value_ptr(cameraPosition));
        glUniform1i(u.texture, 0);
        glUniform3fv(u.lightDirections, kMaxLights, glm::value_ptr(lightDirections[0]));
        glUniform3fv(u.lightColors, kMaxLights, glm::value_ptr(lightColours[0]));
    }

    void DrawSurface(const GpuMesh& gpu, const glm::mat4& model, const glm::mat3& normalMatrix,
                     const glm::vec4& colour, const glm::vec4& textureST, bool lit) {
        const SurfaceUniforms& su = UseSurface(false, lit);
        glUniformMatrix4fv(su.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(su.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(su.color, 1, glm::value_ptr(colour));
        glUniform4fv(su.mainTexST, 1, glm::value_ptr(textureST));
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }

    void DrawOutline(const GpuMesh& gpu, const glm::mat4& model, const glm::mat3& normalMatrix, float width,
                     const glm::vec4& colour) {
        Use(outline);
        // Width is in percent of the viewport height; clip space spans 2 units.
        const float ndcHeight = width * 0.02f;
        glUniformMatrix4fv(ou.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(ou.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform2f(ou.offsetScale, ndcHeight / aspect, ndcHeight);
        glUniform4fv(ou.color, 1, glm::value_ptr(colour));
        glCullFace(GL_FRONT);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        glCullFace(GL_BACK);
    }

    // The camera's rect cleared to its colour, its matrices and the opaque pass's GL state set.
    void BeginCamera(const Camera& camera, const RenderWorld& world) {
        const glm::ivec4 rect = camera.PixelRect();
        glViewport(rect.x, rect.y, rect.z, rect.w);
        glScissor(rect.x, rect.y, rect.z, rect.w);
        glEnable(GL_SCISSOR_TEST);
        const glm::vec4& clear = camera.ClearColor();
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);

        viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        cameraPosition = camera.GetTransform().Position();
        aspect = camera.Aspect();
        currentProgram = 0;
        boundTexture = 0;
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        // Meshes wind counter-clockwise about their outward normals; the engine's left-handed
        // world mirrors that on screen.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        BeginView(world);
    }

    // Opaque materials and outlines now; translucent ones go to `blended` for later.
    void DrawOpaque(RenderWorld& world, RenderStats& stats) {
        TextureRegistry& textures = world.Textures();
        blended.clear();
        queued.clear();
        instances.clear();
        const std::array<glm::vec4, 6> frustum = FrustumPlanes(viewProjection);
        GatherOccluders(world, frustum);
        for (MeshRenderer* renderer : world.MeshRenderers()) {
            const std::shared_ptr<const Mesh>* chosen = &renderer->GetMesh();
            if (!*chosen || renderer->SharedMaterials().empty()) {
                continue;
            }
            const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
            // Out of view or behind a panel: software GL transforms every vertex it is given, seen or
            // not.
            if (!InFrustum(frustum, **chosen, model) || Occluded(*renderer, **chosen, model)) {
                continue;
            }
            const glm::vec3 centre(model *
                                   glm::vec4(((*chosen)->BoundsMin() + (*chosen)->BoundsMax()) * 0.5f, 1.f));
            const glm::vec3 offset = centre - cameraPosition;
            const float distance2 = glm::dot(offset, offset);
            if (renderer->FarMesh() && distance2 > renderer->FarDistance() * renderer->FarDistance()) {
                chosen = &renderer->FarMesh();
            }
            const std::shared_ptr<const Mesh>& mesh = *chosen;
            const GpuMesh& gpu = MeshBuffers(mesh);
            const glm::mat3 normalMatrix = NormalMatrix(model);
            const auto& materials = renderer->SharedMaterials();
            for (std::size_t i = 0; i < materials.size(); ++i) {
                const Material& material = *materials[i];
                if (material.Shader() != ShaderKind::Outline) {
                    const glm::vec4 colour =
                        renderer->EffectiveVector(material, shader_property::kColor, kWhite) *
                        renderer->EffectiveVector(material, shader_property::kTint, kWhite);
                    if (colour.a < 1.f) {
                        blended.push_back({0, std::sqrt(distance2), renderer, i, nullptr});
                    } else {
                        const std::string_view texture =
                            renderer->EffectiveTexture(material, shader_property::kMainTex);
                        const glm::vec4 textureST =
                            renderer->EffectiveVector(material, shader_property::kMainTexST, {1, 1, 0, 0});
                        const bool lit = material.Shader() == ShaderKind::Lit;
                        if (instancing) {
                            queued.push_back({&gpu, mesh->Id(), lit, texture,
                                              static_cast<std::uint32_t>(instances.size()), distance2,
                                              !renderer->Occluders().empty()});
                            instances.push_back({model, normalMatrix, colour, textureST});
                        } else {
                            BindTexture(textures, texture);
                            DrawSurface(gpu, model, normalMatrix, colour, textureST, lit);
                            ++stats.drawCalls;
                        }
                        ++stats.meshes;
                    }
                }
                const float width = renderer->EffectiveFloat(material, shader_property::kOutlineWidth, 0.f);
                if (width > 0.f) {
                    DrawOutline(gpu, model, normalMatrix, width,
                                renderer->EffectiveVector(material, shader_property::kOutlineColor,
                                                          kDefaultOutlineColour));
                    ++stats.outlines;
                    ++stats.drawCalls;
                }
            }
        }
        DrawQueued(textures, stats);
    }

    // The faces of the occluder boxes in view that the camera sees.
    void GatherOccluders(RenderWorld& world, const std::array<glm::vec4, 6>& frustum) {
        occluders.clear();
        for (MeshRenderer* renderer : world.MeshRenderers()) {
            const std::shared_ptr<const Mesh>& mesh = renderer->GetMesh();
            if (renderer->Occluders().empty() || !mesh || renderer->SharedMaterials().empty()) {
                continue;
            }
            const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
            if (!InFrustum(frustum, *mesh, model) || !Opaque(*renderer)) {
                continue;
            }
            for (const OccluderBox& box : renderer->Occluders()) {
                if (std::optional<OccluderFace> face = FacingFace(box, model, cameraPosition, renderer)) {
                    occluders.push_back(*face);
                }
            }
        }
    }

    // Whether every material draws solid, with no outline to show past the occluder's edge.
    static bool Opaque(const MeshRenderer& renderer) {
        for (const auto& material : renderer.SharedMaterials()) {
            if (material->Shader() == ShaderKind::Outline ||
                renderer.EffectiveFloat(*material, shader_property::kOutlineWidth, 0.f) > 0.f ||
                (renderer.EffectiveVector(*material, shader_property::kColor, kWhite) *
                 renderer.EffectiveVector(*material, shader_property::kTint, kWhite))
                        .a < 1.f) {
                return false;
            }
        }
        return true;
    }

    // Wholly behind an occluder face of another renderer; an outlined renderer never is.
    bool Occluded(const MeshRenderer& renderer, const Mesh& mesh, const glm::mat4& model) const {
        if (occluders.empty() || !renderer.Occluders().empty()) {
            return false;
        }
        const auto [centre, radius] = BoundingSphere(mesh, model);
        for (const OccluderFace& face : occluders) {
            if (face.owner != &renderer && Hidden(face, centre, radius)) {
                return !HasOutline(renderer);
            }
        }
        return false;
    }

    static bool HasOutline(const MeshRenderer& renderer) {
        for (const auto& material : renderer.SharedMaterials()) {
            if (renderer.EffectiveFloat(*material, shader_property::kOutlineWidth, 0.f) > 0.f) {
                return true;
            }
        }
        return false;
    }

    // The queued surfaces in runs of one mesh, shading and texture: a run of one as a single draw,
    // longer ones as one instanced draw each from a single upload of the frame's instance data. Runs
    // and the surfaces in them go nearest first, the occluders' runs (the big solid panels) before all
    // others, so that the depth test spares the fragments of what they hide: software GL shades every
    // fragment that passes it, and a batch nearest by its nearest surface may reach far behind them.
    void DrawQueued(TextureRegistry& textures, RenderStats& stats) {
        auto key = [](const QueuedSurface& q) { return std::tie(q.meshId, q.lit, q.texture); };
        std::sort(queued.begin(), queued.end(), [&key](const QueuedSurface& a, const QueuedSurface& b) {
            return key(a) != key(b) ? key(a) < key(b) : a.distance2 < b.distance2;
        });
        sortedInstances.clear();
        runs.clear();
        for (std::size_t i = 0; i < queued.size(); ++i) {
            sortedInstances.push_back(instances[queued[i].instance]);
            if (i == 0 || key(queued[i]) != key(queued[i - 1])) {
                runs.push_back({i, i + 1, queued[i].distance2, queued[i].occluder});
            } else {
                runs.back().end = i + 1;
                runs.back().occluder = runs.back().occluder || queued[i].occluder;
            }
        }
        std::sort(runs.begin(), runs.end(), [](const SurfaceRun& a, const SurfaceRun& b) {
            return a.occluder != b.occluder ? a.occluder : a.nearest2 < b.nearest2;
        });
        if (!sortedInstances.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            const auto bytes = static_cast<GLsizeiptr>(sortedInstances.size() * sizeof(InstanceData));
            // Orphaned each frame, so the driver need not wait for the last frame's draws.
            glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
            glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, sortedInstances.data());
        }
        for (const SurfaceRun& run : runs) {
            const QueuedSurface& head = queued[run.first];
            BindTexture(textures, head.texture);
            if (run.end - run.first == 1) {
                const InstanceData& one = sortedInstances[run.first];
                DrawSurface(*head.gpu, one.model, one.normalMatrix, one.colour, one.textureST, head.lit);
            } else {
                DrawInstanced(*head.gpu, run.first, run.end - run.first, head.lit);
                ++stats.batches;
            }
            ++stats.drawCalls;
        }
    }

    void DrawInstanced(const GpuMesh& gpu, std::size_t first, std::size_t count, bool lit) {
        UseSurface(true, lit);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Columns of the two matrices, then colour and texture transform.
        constexpr std::array<std::pair<GLint, std::size_t>, 9> attributes{
            {{4, 0}, {4, 4}, {4, 8}, {4, 12}, {3, 16}, {3, 19}, {3, 22}, {4, 25}, {4, 29}}};
        const std::size_t base = first * sizeof(InstanceData);
        for (GLuint i = 0; i < attributes.size(); ++i) {
            const GLuint location = kFirstInstanceLocation + i;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, attributes[i].first, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<const void*>(base + attributes[i].second * sizeof(float)));
            if (!gpu.instanceDivisorsSet) {
                glVertexAttribDivisor(location, 1);
            }
        }
        gpu.instanceDivisorsSet = true;
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
    }

    void QueueSprites(RenderWorld& world) {
        for (SpriteRenderer* sprite : world.SpriteRenderers()) {
            blended.push_back({sprite->SortingOrder(),
                               glm::distance(sprite->GetTransform().Position(), cameraPosition), nullptr, 0,
                               sprite});
        }
    }

    // Translucent meshes and sprites, by sorting order and then back to front.
    void DrawBlended(TextureRegistry& textures, RenderStats& stats) {
        std::sort(blended.begin(), blended.end(), [](const BlendedDraw& a, const BlendedDraw& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                    : a.distance > b.distance;
        });
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const BlendedDraw& draw : blended) {
            if (draw.sprite) {
                DrawSprite(textures, *draw.sprite);
                ++stats.sprites;
            } else {
                DrawBlendedMesh(textures, *draw.mesh, draw.materialIndex);
                ++stats.meshes;
            }
            ++stats.drawCalls;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void DrawSprite(TextureRegistry& textures, const SpriteRenderer& sprite) {
        const GpuMesh& gpu = MeshBuffers(spriteQuad);
        const glm::mat4 model =
            glm::scale(sprite.GetTransform().LocalToWorldMatrix(), glm::vec3(sprite.Size(), 1.f));
        glDisable(GL_CULL_FACE);
        BindTexture(textures, sprite.Sprite());
        DrawSurface(gpu, model, NormalMatrix(model), sprite.Color(), {1, 1, 0, 0}, sprite.Lit());
        glEnable(GL_CULL_FACE);
    }

    void DrawBlendedMesh(TextureRegistry& textures, const MeshRenderer& renderer, std::size_t materialIndex) {
        const Material& material = *renderer.SharedMaterials()[materialIndex];
        const GpuMesh& gpu = MeshBuffers(renderer.GetMesh());
        const glm::mat4& model = renderer.GetTransform().LocalToWorldMatrix();
        BindTexture(textures, renderer.EffectiveTexture(material, shader_property::kMainTex));
        DrawSurface(gpu, model, NormalMatrix(model),
                    renderer.EffectiveVector(material, shader_property::kColor, kWhite) *
                        renderer.EffectiveVector(material, shader_property::kTint, kWhite),
                    renderer.EffectiveVector(material, shader_property::kMainTexST, {1, 1, 0, 0}),
                    material.Shader() == ShaderKind::Lit);
    }

    // Overlays get the whole framebuffer and a neutral state.
    void ResetForOverlays(const glm::ivec2& framebuffer) {
        glBindVertexArray(0);
        glUseProgram(0);
        currentProgram = 0;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glViewport(0, 0, framebuffer.x, framebuffer.y);
    }

    // The first GL error of a frame is logged, once per renderer.
    void ReportGlError() {
        if (const GLenum error = glGetError(); error != GL_NO_ERROR && !reportedGlError) {
            reportedGlError = true;
            Log::Error("GlRenderer: OpenGL error " + std::to_string(error) + " during a frame");
        }
    }
};

GlRenderer::GlRenderer(Window& window) : window_(window) {
    window_.MakeCurrent();
    state_ = std::make_unique<State>();
}

GlRenderer::~GlRenderer() {
    window_.MakeCurrent();
    state_.reset();
}

unsigned int GlRenderer::TextureId(RenderWorld& world, std::string_view key) {
    State& s = *state_;
    s.BindTexture(world.Textures(), key);
    return s.boundTexture;
}

void GlRenderer::RenderFrame(RenderWorld& world) {
    State& s = *state_;
    stats_ = {};
    const glm::ivec2 framebuffer = window_.DrawableSize();
    world.SetScreenSize(framebuffer);
    ClearFramebuffer(framebuffer);
    if (Camera* camera = world.MainCamera()) {
        s.BeginCamera(*camera, world);
        s.DrawOpaque(world, stats_);
        s.QueueSprites(world);
        s.DrawBlended(world.Textures(), stats_);
    }
    s.ResetForOverlays(framebuffer);
    for (RenderOverlay* overlay : Overlays()) {
        overlay->Render(framebuffer.x, framebuffer.y);
    }
    s.ReportGlError();
    CountFrame();
    if (FrameCount() % kSweepEveryFrames == 0) {
        s.SweepMeshes();
    }
}

RgbaImage GlRenderer::ReadPixels() {
    const glm::ivec2 size = window_.DrawableSize();
    RgbaImage image(size.x, size.y);
    if (image.Empty()) {
        return image;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    // GL's first row is the bottom one; a screenshot is opaque whatever the alpha channel holds.
    image.FlipVertically();
    for (std::size_t i = 3; i < image.ByteSize(); i += 4) {
        image.Data()[i] = 255;
    }
    return image;
}

void GlRenderer::SetInstancing(bool enabled) {
    state_->instancing = enabled;
}

bool GlRenderer::Instancing() const {
    return state_->instancing;
}

void GlRenderer::Finish() {
    glFinish();
}

}  // namespace engine
