#pragma once
// The device without a network, as every service sees it: "--offline" (remote-configuration
// fetches fail, consent requests go unanswered).
namespace vurble {

class Engine;

bool Offline(const Engine& e);

}  // namespace vurble
