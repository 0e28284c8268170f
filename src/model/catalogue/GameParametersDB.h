#pragma once

#include "protocol/messages/ValuePair.h"

#include <map>
#include <string>

namespace simmer {

/// The server's named tuning values. Each reader brings the value to use while the table lacks the name.
class GameParametersDB {
public:
    static GameParametersDB& sharedDB();

    /// Replaces the whole table.
    void setParameters(std::map<std::string, ValuePair> parameters) { parameters_ = std::move(parameters); }

    float getParameter(const std::string& name, float fallback) const;
    int getIntParameter(const std::string& name, int fallback) const;

private:
    std::map<std::string, ValuePair> parameters_;
};

} // namespace simmer
