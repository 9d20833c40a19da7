// The space step's batch phases (ray casts, area overlaps) shared over the worker pool: a crowd
// stepped on one thread and on several sees the same ray hits and the same signals in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/worker_pool.h"
#include "engine/physics/ray_cast_2d.h"
#include "tests/engine/physics_test_util.h"

namespace {

using namespace physics_test;

// A crowd large enough that both phases are shared out: balls in a block, an area around every
// other ball and a ray on every ball, the balls drifting apart and together over the steps.
std::vector<std::string> crowd_log(int threads) {
  WorkerPool::set_shared_threads(threads);
  World w;
  std::vector<std::string> log;
  std::vector<KinematicBody2D*> balls;
  std::vector<RayCast2D*> rays;
  constexpr int kSide = 40;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vector2 at{30.0 * (i % kSide), 30.0 * (i / kSide)};
    const std::string name = "b" + std::to_string(i);
    KinematicBody2D* ball = w.ball(at, 10.0, name);
    balls.push_back(ball);
    RayCast2D* ray = ball->create_child<RayCast2D>("r" + std::to_string(i));
    ray->set_cast_to({i % 2 ? 45.0 : -45.0, i % 3 ? 20.0 : -20.0});
    rays.push_back(ray);
    if (i % 2 == 0) {
      Area2D* area = w.circle_area(at, 25.0, "a" + std::to_string(i));
      area->body_entered.connect([&log, area](PhysicsBody2D* b) { log.push_back(area->get_name() + "+" + b->get_name()); });
      area->body_exited.connect([&log, area](PhysicsBody2D* b) { log.push_back(area->get_name() + "-" + b->get_name()); });
    }
  }
  for (int step = 0; step < 12; ++step) {
    for (size_t i = 0; i < balls.size(); ++i) {
      const double sway = (step % 4 < 2 ? 6.0 : -6.0) * (i % 2 ? 1.0 : -1.0);
      balls[i]->set_position(balls[i]->get_position() + Vector2{sway, 0.5 * sway});
    }
    w.tree.advance_frame(1.0 / 60.0);
    log.push_back("step " + std::to_string(step));
    for (RayCast2D* ray : rays) {
      if (CollisionObject2D* hit = ray->get_collider()) {
        const Vector2 p = ray->get_collision_point();
        log.push_back(ray->get_name() + ">" + hit->get_name() + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
      }
    }
  }
  return log;
}

TEST(PhysicsThreadsTest, CrowdStepsTheSameOnOneThreadAndOnSeveral) {
  const std::vector<std::string> one = crowd_log(1);
  // The fixture must make both phases report something, or the comparison proves nothing.
  const auto count = [&one](const char* kind) {
    return std::count_if(one.begin(), one.end(), [kind](const std::string& line) {
      return line.find(kind) != std::string::npos;
    });
  };
  ASSERT_GT(count(">b"), 100);  // ray hits
  ASSERT_GT(count("+b"), 100);  // area enters
  ASSERT_GT(count("-b"), 10);   // area exits
  for (int threads : {2, 4, 7}) EXPECT_EQ(crowd_log(threads), one) << threads << " threads";
  WorkerPool::set_shared_threads(WorkerPool::default_threads());
}

}  // namespace
