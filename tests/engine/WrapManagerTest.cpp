#include <gtest/gtest.h>

#include <cmath>

#include "engine/WrapManager.h"

namespace vl {
namespace {

struct Vertex { float x, y, s, t; };

Vertex vertex(const WrapManager& grid, int k) {
    const float* g = grid.geometry() + 4 * k;
    return {g[0], g[1], g[2], g[3]};
}

// The engine's grid over a 640 x 416 picture, which at z = 2 fills 320 x 208 points centred in the view.
WrapManager engineGrid() {
    WrapManager grid;
    grid.rubber_init(1, 1, 32, 32);
    grid.reset(640, 416);
    return grid;
}

TEST(WrapManagerTest, FlatGridOfTheEngine) {
    WrapManager grid;
    grid.rubber_init(1, 1, 32, 32);
    EXPECT_EQ(grid.geometryNumber(), 4356);
    EXPECT_EQ(grid.indexNumber(), 6144);
    const std::pair<int, Vertex> corners[] = {{0, {0, 0, 0, 0}}, {32, {1, 0, 1, 0}}, {1088, {1, 1, 1, 1}}, {1056, {0, 1, 0, 1}}};
    for (const auto& [k, v] : corners) {
        Vertex got = vertex(grid, k);
        EXPECT_FLOAT_EQ(got.x, v.x) << k;
        EXPECT_FLOAT_EQ(got.y, v.y) << k;
        EXPECT_FLOAT_EQ(got.s, v.s) << k;
        EXPECT_FLOAT_EQ(got.t, v.t) << k;
    }
    const std::vector<uint16_t> first(grid.indices(), grid.indices() + 6);
    const std::vector<uint16_t> last(grid.indices() + 6138, grid.indices() + 6144);
    EXPECT_EQ(first, (std::vector<uint16_t>{0, 1, 33, 1, 34, 33}));
    EXPECT_EQ(last, (std::vector<uint16_t>{1054, 1055, 1087, 1055, 1088, 1087}));
}

TEST(WrapManagerTest, SelectsTheNearestVertex) {
    struct Case { float x, y; int vertex; };
    const Case cases[] = {
        {160, 208, 544},       // the picture's centre, (0.5, 0.5)
        {165, 208, 544},       // exactly between vertices 544 and 545: the lower index
        {480, 0, 1088},        // far beyond the top-right corner
        {0, 0, 1056},          // top left
        {0, 416, 0},           // bottom left
        {320, 416, 32},        // bottom right
        {166, 201.4f, 17 * 33 + 17},  // nearest (17/32, 17/32)
    };
    for (const Case& c : cases) {
        WrapManager grid = engineGrid();
        grid.select(c.x, c.y, 2);
        EXPECT_EQ(grid.selected(), 4 * c.vertex) << c.x << ", " << c.y;
    }
}

// A drag of (32, 0) points at z = 2 over 640 pixels is a step of 0.1: the vertex moves 0.02, its neighbour
// 0.1 / (5 (33/32)^7), and the borders keep what holds them to their edge.
TEST(WrapManagerTest, MovesWithTheFalloff) {
    WrapManager grid = engineGrid();
    grid.select(160, 208, 2);
    grid.move(32, 0, 2);
    EXPECT_NEAR(vertex(grid, 544).x, 0.5f + 0.02f, 1e-6);
    EXPECT_FLOAT_EQ(vertex(grid, 544).y, 0.5f);
    EXPECT_NEAR(vertex(grid, 545).x, 17.0f / 32 + 0.1f / (5 * std::pow(33.0f / 32, 7.0f)), 1e-6);
    EXPECT_FLOAT_EQ(vertex(grid, 544).s, 0.5f);  // texture coordinates stay
    EXPECT_FLOAT_EQ(vertex(grid, 16 * 33).x, 0.0f);  // left border keeps x
    EXPECT_FLOAT_EQ(vertex(grid, 32).x, 1.0f);
    // d = 0.5 from the centre to the middle of the bottom edge: y is held, x moves by 0.1 / (5 1.5^7).
    EXPECT_NEAR(vertex(grid, 16).x, 0.5f + 0.1f / (5 * std::pow(1.5f, 7.0f)), 1e-6);
    EXPECT_FLOAT_EQ(vertex(grid, 16).y, 0.0f);

    // Finger down = grid down.
    grid.move(0, 20.8f, 2);
    EXPECT_NEAR(vertex(grid, 544).y, 0.5f - 0.02f, 1e-6);
}

TEST(WrapManagerTest, CornersMoveOnlyWhenSelected) {
    WrapManager grid = engineGrid();
    grid.select(320, 0, 2);
    ASSERT_EQ(grid.selected(), 4 * 1088);
    grid.move(-32, 20.8f, 2);
    EXPECT_NEAR(vertex(grid, 1088).x, 1 - 0.02f, 1e-6);
    EXPECT_NEAR(vertex(grid, 1088).y, 1 - 0.02f, 1e-6);
    for (int k : {0, 32, 1056}) {
        EXPECT_FLOAT_EQ(vertex(grid, k).x, vertex(grid, k).s) << k;
        EXPECT_FLOAT_EQ(vertex(grid, k).y, vertex(grid, k).t) << k;
    }
}

TEST(WrapManagerTest, NoSelectionOrNoPictureMovesNothing) {
    WrapManager grid = engineGrid();
    grid.select(160, 208, 2);
    grid.reset(800, 600);  // a new picture clears the selection
    grid.move(30, 30, 2);
    const std::vector<float> flat(grid.geometry(), grid.geometry() + grid.geometryNumber());
    WrapManager fresh;
    fresh.rubber_init(1, 1, 32, 32);
    EXPECT_EQ(flat, std::vector<float>(fresh.geometry(), fresh.geometry() + fresh.geometryNumber()));

    WrapManager unsized;  // before any picture: touches are ignored
    unsized.rubber_init(1, 1, 32, 32);
    unsized.select(160, 208, 2);
    EXPECT_EQ(unsized.selected(), -1);
    unsized.move(10, 10, 2);
    EXPECT_FLOAT_EQ(vertex(unsized, 544).x, 0.5f);
}

TEST(WrapManagerTest, RebuildingFlattensAndKeepsTheSelection) {
    WrapManager grid = engineGrid();
    grid.select(160, 208, 2);
    grid.move(32, 32, 2);
    grid.rubber_init(1, 1, 32, 32);
    EXPECT_EQ(grid.selected(), 4 * 544);
    EXPECT_FLOAT_EQ(vertex(grid, 544).x, 0.5f);
}

}  // namespace
}  // namespace vl
