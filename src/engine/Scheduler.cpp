/*
 * Keeps two queues of jobs, actions and node updates, and advances both once per tick. Stopping or
 * finishing a job only clears its node; the entry is erased after both queues have run, so
 * positions hold while jobs start and stop one another.
 */
#include "engine/Scheduler.h"

#include "engine/Stage.h"

namespace simmer::scheduler {
namespace {

using Jobs = std::vector<std::shared_ptr<Job>>;

struct Queues {
    Jobs actions;
    Jobs updates;
};

void advanceAction(Job& job, float dt)
{
    const Action::Recipe& recipe = job.action->recipe();
    // The run is made on the first tick, so it starts from the node's state at that time, not when
    // the action was added.
    if (!job.run)
        job.run = recipe.start(*job.node);
    job.elapsed += dt;
    const bool finished = job.elapsed + kTimeSlack >= recipe.seconds;
    // The last seek goes to the exact length, so a long step cannot overshoot the end state.
    job.run->seek(job, finished ? recipe.seconds : job.elapsed);
    if (finished)
        job.node = nullptr;
}

void advanceUpdate(Job& job, float dt)
{
    job.node->update(dt);
}

void runFirst(std::size_t count, const Jobs& jobs, void (*advance)(Job&, float), float dt)
{
    const Stage& stage = Stage::get();
    // Goes by index because a job may append to this list and move its storage.
    for (std::size_t i = 0; i < count && !stage.isSceneChangePending(); ++i) {
        Job& job = *jobs[i];
        if (job.node && job.node->isRunning()) {
            // The job holds a bare pointer, so this reference keeps the node alive if its own
            // callback removes it.
            const Ref<Node> held = job.node;
            advance(job, dt);
        }
    }
}

void dropStopped(Jobs& jobs)
{
    // What an action has captured may start other jobs as it dies, so it goes only once the list is whole again.
    std::vector<std::pair<std::optional<Action>, std::unique_ptr<ActionRun>>> leaving;
    std::erase_if(jobs, [&](const std::shared_ptr<Job>& job) {
        if (!job->node)
            leaving.emplace_back(std::move(job->action), std::move(job->run));
        return !job->node;
    });
}

} // namespace

std::shared_ptr<Job> addUpdate(Node& node)
{
    return immortal<Queues>().updates.emplace_back(std::make_shared<Job>(Job{&node}));
}

std::shared_ptr<Job> addAction(Node& node, const Action& action, int tag)
{
    return immortal<Queues>().actions.emplace_back(std::make_shared<Job>(Job{&node, tag, action}));
}

void tick(float dt)
{
    auto& [actions, updates] = immortal<Queues>();
    // Counted before the actions run, as they may add updates.
    const std::size_t updateCount = updates.size();
    runFirst(actions.size(), actions, advanceAction, dt);
    runFirst(updateCount, updates, advanceUpdate, dt);
    dropStopped(actions);
    dropStopped(updates);
}

} // namespace simmer::scheduler
