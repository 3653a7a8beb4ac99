// The shared object's own file: its start-up is static initialisation (the module object and the one
// configuration object); the system's entry point accepts every reason and does nothing else.
