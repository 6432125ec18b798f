// Carries the precompiled header of its target.
