package com.pavolia;

import com.common.android.LaunchActivity;

/** Stands in for the engine's Android player. */
public class Player {
    public static Object currentActivity = LaunchActivity.actInstance;

    public static native void sendMessage(String receiver, String method, String text);
}
