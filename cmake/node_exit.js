// Node programs of the browser build (tests, scene dump): process.exit drops
// whatever stdout still holds for a slow reader of a pipe. Ending with an exit
// code instead lets Node write it all out before it exits.
Module['quit'] = function (status, toThrow) {
  process['exitCode'] = status;
  throw toThrow;
};
