// PLACEHOLDER until the curves land.
