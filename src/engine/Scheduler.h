#pragma once

#include "engine/Action.h"

#include <memory>
#include <optional>

namespace simmer {

class Node;
struct Job;

/// One run of an action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// Brings the node to the state `time` seconds into the action. An easing may ask for times outside its length.
    virtual void seek(const Job& job, double time) = 0;
};

struct Action::Recipe {
    double seconds = 0;
    std::function<std::unique_ptr<ActionRun>(Node&)> start;
};

/// A node's scheduled update or one of its actions. Node is the way to these.
struct Job {
    /// Null once stopped or finished. The scheduler drops the job later, so it may be stopped while it runs.
    Node* node = nullptr;
    int tag = 0;
    std::optional<Action> action;
    std::unique_ptr<ActionRun> run;
    double elapsed = 0;
};

namespace scheduler {

/// An action this close to its end has ended; steps of 1/60 do not add up exactly.
inline constexpr double kTimeSlack = 1e-5;

std::shared_ptr<Job> addUpdate(Node& node);
std::shared_ptr<Job> addAction(Node& node, const Action& action, int tag);

/// Actions, then updates, each in the order they were started. Those started meanwhile wait for the next tick.
void tick(float dt);

} // namespace scheduler
} // namespace simmer
