package com.pavolia;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Tells the tests what arrived on the Java side. */
public class Journal {
    public static Journal instance = new Journal();
    public static Journal nobody = null;

    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    public static void note(String method, Object... arguments) {
        calls.add(method + Arrays.toString(arguments));
    }

    /** The calls since the last time. */
    public String take() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }

    public void fail(String text) {
        throw watch(new IllegalStateException(watch(text)));
    }

    public String echo(String text) {
        return watch(new String(watch(text)));
    }

    /** A new object for the static field, so that a reference to the old one can be told from none. */
    public void renew() {
        instance = watch(new Journal());
    }

    /** How many of the objects that crossed the bridge are still held, apart from the current instance. */
    public int countHeld() {
        System.gc();
        return (int) watched.stream().map(WeakReference::get).filter(held -> held != null && held != instance).count();
    }

    private static <T> T watch(T object) {
        watched.add(new WeakReference<>(object));
        return object;
    }
}
