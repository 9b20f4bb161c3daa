package com.meadowhive.engine;

import android.app.Activity;
import java.util.ArrayList;
import java.util.List;

/**
 * Test stand-in for the engine's Android player class: holds the running activity, and keeps
 * the record of every call the device stand-ins receive, one line each, as "method(args)".
 */
public class Player {
    public static Activity currentActivity = new Activity();

    private static final List<String> calls = new ArrayList<>();

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls since the last take, one per line. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
