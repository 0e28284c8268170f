#pragma once

#include "engine/Node.h"

namespace simmer {

/// The "Processing..." overlay that blocks the whole scene while a request runs.
class ProcessingView : public Node {
public:
    /// Puts it up over the scene that holds `node`; null when there is none.
    static Ref<ProcessingView> create(Node* node);
    explicit ProcessingView(Size sceneSize);

    void hide();

private:
    void animate();

    Ref<Node> dimmer_;
    std::vector<Ref<Node>> panel_;
};

} // namespace simmer
