/* Preloaded into the sanitizer runs: dlclose does nothing, so the libraries
 * SDL and Mesa load and unload at run time stay mapped until the leak check
 * at exit, and every frame of a leak report names its library (an unloaded
 * library shows only as "<unknown module>", which no suppression can name). */
int dlclose(void *handle) {
    (void)handle;
    return 0;
}
