#pragma once
// Binds the shell's engine hooks (EngineHooks.h) to the live engine's
// services: the saved store, the local clock, property lists through the
// engine's files, the main-thread queue and the shared random engine.
//
// Every hook asks Engine::get() when it is used, not when it is bound, so a
// hook never outlives its engine: a host that replaces its store, or a test
// that makes a new engine, needs no second binding. With no engine alive the
// hooks fall back to what EngineHooks does unbound (an in-memory store, the
// system clock, no plists, posted work dropped, a local random engine).
namespace game {

// Both hosts call this once at start (StartGame does it for them).
void BindEngineServices();

}  // namespace game
