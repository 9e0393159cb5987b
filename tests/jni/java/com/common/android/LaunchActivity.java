package com.common.android;

import com.pavolia.Journal;

/** Stands in for the activity that starts the game. */
public class LaunchActivity {
    public static LaunchActivity actInstance = new LaunchActivity();

    public void quorelIsReady() { Journal.note("launch.quorelIsReady"); }
    public boolean getDebugMode() { Journal.note("launch.getDebugMode"); return true; }
    public void quitGame() { Journal.note("launch.quitGame"); }
}
