#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/Matrix4.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

TEST(Matrix4Test, OrtoMapsTheTargetOntoClipSpaceFromRightAndTopOnly) {
    const mat4 m = mat4::Orto(0, 200, 0, 100, 0.01f, 10);
    EXPECT_EQ(vec4(0, 0, 0, 1) * m, vec4(-1, -1, 0, 1));
    EXPECT_EQ(vec4(200, 100, 0, 1) * m, vec4(1, 1, 0, 1));
    EXPECT_EQ(vec4(0, 0, 2, 1) * m, vec4(-1, -1, -2, 1));  // z mapped to -z
    EXPECT_EQ(mat4::Orto(-50, 200, 30, 100, 1, 1000), m);
    EXPECT_EQ(m[0][0], static_cast<float>(2.0 / 200));
}

TEST(Matrix4Test, RowVectorsApplyTheLeftFactorFirst) {
    const mat4 scale = mat4::Scale(640, 480, 0);
    const mat4 translate = mat4::Translate(10, 20, 0);
    EXPECT_EQ(vec4(1, 1, 0, 1) * (scale * translate), vec4(650, 500, 0, 1));
    EXPECT_EQ(vec4(1, 1, 0, 1) * (translate * scale), vec4(7040, 10080, 0, 1));
    EXPECT_EQ(mat4() * translate, translate);
    // Row-major: the translation is elements 12, 13, 14 of the uploaded floats.
    const float* f = translate.Pointer();
    EXPECT_EQ(f[12], 10);
    EXPECT_EQ(f[13], 20);
    EXPECT_EQ(f[14], 0);
    EXPECT_EQ(f[15], 1);
    EXPECT_EQ(f[3], 0);
}

// Uploaded untransposed to the engine's vertex shader, Scale then Translate then Orto puts the unit quad where
// the row-vector product says: a 2 x 1 pixel block at (1, 1) of a 4 x 3 target.
class Matrix4GLTest : public test::GLTest {};

TEST_F(Matrix4GLTest, MatricesPlaceTheQuadThroughTheVertexShader) {
    const GLuint solid = test::buildProgram(test::bundleText("OruTextureShader", "vsh"),
                                            "precision highp float; void main() { gl_FragColor = vec4(1.0); }");
    ASSERT_NE(solid, 0u);
    test::OffscreenTarget target(4, 3);
    glUseProgram(solid);
    const mat4 modelview = mat4::Scale(2, 1, 0) * mat4::Translate(1, 1, 0);
    const mat4 projection = mat4::Orto(0, 4, 0, 3, 0.01f, 10);
    glUniformMatrix4fv(glGetUniformLocation(solid, "Modelview"), 1, GL_FALSE, modelview.Pointer());
    glUniformMatrix4fv(glGetUniformLocation(solid, "Projection"), 1, GL_FALSE, projection.Pointer());
    static const GLfloat quad[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, quad);
    glDisableVertexAttribArray(1);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // GL row 1 from the bottom is image row 1 of 3 (top first) as well.
    auto expected = test::makeImage(4, 3, [](int x, int y) {
        return (y == 1 && (x == 1 || x == 2)) ? test::Rgba{255, 255, 255, 255} : test::Rgba{0, 0, 0, 0};
    });
    EXPECT_TRUE(test::imagesNear(*expected, *target.read()));
    glDeleteProgram(solid);
}

}  // namespace
}  // namespace vl
